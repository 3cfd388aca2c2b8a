#pragma once
// Position, rotation and scale of a game object, relative to its parent, and the object tree.
// Every change of a transform's pose or parent stamps it with the next value of a process-wide
// count, so a layer that mirrors world poses (physics) can pass over objects that stood still
// since it last looked. Transforms are changed on the main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Whether a move or turn is along world axes or the object's own.
enum class Space { World, Self };

/// Every game object's first component.
class Transform final : public Component {
 public:
  Transform() = default;
  /// Copies the local pose; the tree links are made by the engine.
  Transform(const Transform& other)
      : Component(other), localPosition_(other.localPosition_), localRotation_(other.localRotation_),
        localScale_(other.localScale_) {}

  /// World position.
  Vector3 position() const;
  /// Moves to a world position.
  void SetPosition(const Vector3& p);
  /// Position relative to the parent.
  const Vector3& localPosition() const { return localPosition_; }
  /// Sets the position relative to the parent.
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
  }
  /// World rotation.
  Quaternion rotation() const;
  /// Turns to a world rotation.
  void SetRotation(const Quaternion& q);
  /// Rotation relative to the parent.
  const Quaternion& localRotation() const { return localRotation_; }
  /// Sets the rotation relative to the parent.
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    Touch();
  }
  /// Scale relative to the parent.
  const Vector3& localScale() const { return localScale_; }
  /// Sets the scale relative to the parent.
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
  }
  /// Approximate world scale (product of the local scales up the tree).
  Vector3 lossyScale() const;
  /// World rotation as Euler angles in degrees.
  Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
  /// Sets the world rotation from Euler angles.
  void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
  /// Local rotation as Euler angles.
  Vector3 localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
  /// Sets the local rotation from Euler angles.
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }
  /// Sets world position and rotation together.
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  /// World direction of the object's z axis.
  Vector3 forward() const { return rotation() * Vec3::forward; }
  /// Turns the object so its z axis points along v.
  void SetForward(const Vector3& v) { SetRotation(Quat::LookRotation(v)); }
  /// World direction of the object's x axis.
  Vector3 right() const { return rotation() * Vec3::right; }
  /// World direction of the object's y axis.
  Vector3 up() const { return rotation() * Vec3::up; }

  /// Moves by v along world axes or the object's own.
  void Translate(const Vector3& v, Space space = Space::Self);
  /// Turns by Euler angles about world axes or the object's own.
  void Rotate(const Vector3& euler, Space space = Space::Self);
  /// Turns by angle degrees about axis.
  void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
  /// Turns about a world axis through point, moving the object around it.
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  /// Turns so the z axis points at target.
  void LookAt(const Vector3& target, const Vector3& worldUp = Vec3::up);
  /// Turns so the z axis points at another transform.
  void LookAt(const Transform* target, const Vector3& worldUp = Vec3::up);

  /// Local space to world space: scale, rotation and position down the parent chain.
  glm::mat4 localToWorldMatrix() const;
  /// Local point to world point.
  Vector3 TransformPoint(const Vector3& p) const;
  /// World point to local point.
  Vector3 InverseTransformPoint(const Vector3& p) const;
  /// Local direction to world direction (rotation only).
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  /// World direction to local direction (rotation only).
  Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
  /// Local vector to world vector (rotation and scale).
  Vector3 TransformVector(const Vector3& v) const;
  /// World vector to local vector.
  Vector3 InverseTransformVector(const Vector3& v) const;

  /// The parent transform, or null at the root.
  Transform* parent() const { return parent_; }
  /// Moves under a new parent (null: to the root); the world pose stays when worldPositionStays.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// The topmost transform above this one.
  Transform* root() const;
  /// Number of children.
  int childCount() const { return static_cast<int>(children_.size()); }
  /// The i-th child, or null out of range.
  Transform* GetChild(int i) const;
  /// The child at a path ("a/b/c") below this transform, inactive ones included; null if none.
  Transform* Find(std::string_view path) const;
  /// Position among the parent's children.
  int GetSiblingIndex() const;
  /// Moves to a position among the parent's children.
  void SetSiblingIndex(int index);
  /// Moves to the first position among the siblings.
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  /// Moves to the last position among the siblings.
  void SetAsLastSibling();
  /// True when this is parent or below it.
  bool IsChildOf(const Transform* parent) const;
  /// Unparents every child.
  void DetachChildren();
  /// The children in order.
  const std::vector<Transform*>& children() const { return children_; }

  /// The count of transform changes in the process so far.
  static uint64_t changes() { return changes_; }
  /// Whether this transform or one above it changed (or was made) after the count stood at since.
  bool ChangedSince(uint64_t since) const {
    for (const Transform* t = this; t; t = t->parent_)
      if (t->stamp_ > since) return true;
    return false;
  }

 private:
  friend class World;
  void Touch() { stamp_ = ++changes_; }

  inline static uint64_t changes_ = 0;
  uint64_t stamp_ = ++changes_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine

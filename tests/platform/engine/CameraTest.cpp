// The main camera: the first enabled camera tagged "MainCamera" in the scene's order, whatever
// order the cameras were enabled in, leaving out disabled, inactive and destroyed ones.
#include "tests/support/EngineFixture.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

using namespace engine;
using sirens::testing::EngineFixture;

namespace {

class CameraTest : public EngineFixture {
 protected:
  static Camera* MakeCamera(const char* name, bool tagged = true) {
    GameObject* go = GameObject::Create(name);
    if (tagged) go->tag = "MainCamera";
    return go->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, MainIsTheFirstTaggedCameraInTheScenesOrder) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("Untagged", false);
  EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is never the main one";
  Camera* first = MakeCamera("First");
  Camera* second = MakeCamera("Second");
  first->SetEnabled(false);
  first->SetEnabled(true);  // enabled after the second, still first in the scene
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->SetEnabled(true);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second) << "an inactive object's camera is left out";
  first->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), first);
  first->gameObject()->tag = "Untagged";
  EXPECT_EQ(Camera::main(), second) << "the tag is read when asked";
  Object::Destroy(second->gameObject());
  Frames(1);
  EXPECT_EQ(Camera::main(), nullptr);
}

// On one object, the camera added first is found first.
TEST_F(CameraTest, OnOneObjectTheCameraAddedFirstIsMain) {
  Camera* a = MakeCamera("Rig");
  Camera* b = a->gameObject()->AddComponent<Camera>();
  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_EQ(Camera::main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
}

}  // namespace

/*
 * Builds a camera, a sun, a ground plane and a cube, then a director that moves the cube once the
 * scene runs. The director comes last because it is given the cube's transform.
 */
#include "content/scenes/DemoScene.h"

#include "content/scenes/DemoDirector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Renderer.h"

namespace content {

void BuildDemoScene() {
  using namespace engine;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
  camera->transform()->SetPosition({0, 3, -8});
  // LookAt aims from where the camera stands now, so the position has to be set first.
  camera->transform()->LookAt(Vector3{0, 0, 0});

  GameObject* sun = GameObject::Create("Directional Light");
  sun->AddComponent<Light>()->intensity = 1.0f;
  sun->transform()->SetEulerAngles({50, -30, 0});

  GameObject* ground = GameObject::CreatePrimitive(PrimitiveType::Plane);
  ground->name = "Ground";
  ground->transform()->SetLocalScale({4, 1, 4});
  ground->GetComponent<Renderer>()->material.color = Color::Gray();

  GameObject* cube = GameObject::CreatePrimitive(PrimitiveType::Cube);
  cube->name = "Spinner";
  // Half a unit up, so that a cube of side 1 rests on the ground at height 0.
  cube->transform()->SetPosition({0, 0.5f, 0});
  cube->GetComponent<Renderer>()->material.color = Color::Red();

  GameObject* director = GameObject::Create("Demo Director");
  director->AddComponent<DemoDirector>()->spinner = cube->transform();
}

}  // namespace content

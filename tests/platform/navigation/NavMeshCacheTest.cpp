// The bake cache: a scene baked once gets the same mesh back from memory or from its file, a change
// of the scene bakes anew, and a damaged file is replaced by a fresh bake.
#include "NavigationScene.h"
#include "tests/support/EngineFixture.h"

#include "platform/engine/Files.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavigationSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using namespace sirens::testing;

namespace {

namespace fs = std::filesystem;

class Cache : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    setenv("SIRENS_CACHE_DIR", cache.path().c_str(), 1);
    NavMeshCache::ForgetMemory();
    LoadBuiltScene(BuildGroundWithObstacle);
    Frames(1);
  }
  void TearDown() override {
    NavMeshCache::ForgetMemory();
    unsetenv("SIRENS_CACHE_DIR");
    EngineFixture::TearDown();
  }
  std::vector<fs::path> CachedFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(cache.path() / "navmesh")) out.push_back(e.path());
    return out;
  }
  // The path around the obstacle, as a fingerprint of the mesh.
  static std::vector<Vector3> Path() {
    NavMeshPath path;
    NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path);
    return path.corners;
  }
  TempDir cache;
};

TEST_F(Cache, ABakedSceneComesBackFromMemoryAndFromItsFile) {
  ASSERT_EQ(CachedFiles().size(), 1u);
  const std::vector<Vector3> baked = Path();
  ASSERT_GE(baked.size(), 3u);
  const std::string key = NavMeshCache::KeyOf(NavMeshBaker::Collect(), NavigationSystem::Get().settings());
  EXPECT_EQ(CachedFiles().front().filename(), key + ".bin");

  EXPECT_TRUE(NavMeshCache::Load(key)) << "from memory";
  NavMeshCache::ForgetMemory();
  ASSERT_TRUE(NavMesh::Bake());
  EXPECT_EQ(Path(), baked) << "from the file";

  // Another scene is another key, baked and kept beside the first.
  LoadBuiltScene([] {
    BuildGroundWithObstacle();
    GameObject::Create("Second block")->AddComponent<BoxCollider>()->SetSize({1, 3, 1});
  });
  Frames(1);
  EXPECT_EQ(CachedFiles().size(), 2u);
}

TEST_F(Cache, ADamagedFileIsDroppedAndTheSceneBakedAgain) {
  const fs::path file = CachedFiles().front();
  const std::vector<Vector3> baked = Path();
  NavMeshCache::ForgetMemory();
  ASSERT_TRUE(Files::WriteAllText(file, "SNAV and then nothing that reads"));
  ASSERT_TRUE(NavMesh::Bake());
  EXPECT_TRUE(log.Contains(LogType::Warning, "is damaged; baking again"));
  EXPECT_EQ(Path(), baked);
  EXPECT_GT(fs::file_size(file), 100u) << "a good copy replaced the damaged one";
}

}  // namespace

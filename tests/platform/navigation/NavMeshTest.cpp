// The bake and the mesh queries: paths around obstacles, sampling, closest edges, settings.
#include "NavigationScene.h"
#include "tests/support/EngineFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Terrain.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace sirens::testing;
using ::testing::FloatNear;

namespace {

// Bakes small scenes built in code and puts questions to the resulting mesh through the static
// NavMesh calls, then samples a Terrain directly and through a mesh baked on it. The mesh belongs
// to the loaded scene, so a scene is loaded and one frame is run before the first query. Loading
// another scene replaces the mesh, or leaves none when nothing in it is walkable. The expected
// numbers follow from the sizes in BuildGroundWithObstacle and the 0.5 agent radius.
class Mesh : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadBuiltScene(BuildGroundWithObstacle);
    Frames(1);
  }
};

TEST_F(Mesh, APathGoesAroundTheObstacle) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // Start, end and at least one bend: a straight line would have two corners and cross the block.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_THAT(path.corners.front().x, FloatNear(-6, 0.01f));
  EXPECT_THAT(path.corners.back().x, FloatNear(6, 0.01f));
  // Corners near (-2.5, 2.5) and (2.5, 2.5) give legs of about 4.3 + 5 + 4.3 = 13.6, so the limit
  // of 13 below leaves some room for cut corners.
  float length = 0;
  for (size_t i = 1; i < path.corners.size(); ++i) {
    const Vector3 a = path.corners[i - 1], b = path.corners[i];
    length += Vec3::Distance(a, b);
    for (int k = 0; k <= 20; ++k) EXPECT_FALSE(OverBlock(Vec3::Lerp(a, b, static_cast<float>(k) / 20.0f)));
  }
  // Around a 4-wide block kept half a metre clear: clearly longer than the straight 12.
  EXPECT_GT(length, 13.0f);
}

TEST_F(Mesh, SamplingFindsTheNearestPointWithinReach) {
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({3, 5, 3}, hit, 10, NavMesh::AllAreas));
  EXPECT_TRUE(hit.hit);
  EXPECT_THAT(hit.position.x, FloatNear(3, 0.01f));
  EXPECT_THAT(hit.position.y, FloatNear(0, 0.1f));
  EXPECT_THAT(hit.distance, FloatNear(5, 0.1f));

  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas)) << "the block's middle is 2.5 from the mesh";
  // The same hit was filled by the successful query above, so these two checks show that a failed
  // query overwrites it instead of leaving the old point behind.
  EXPECT_FALSE(hit.hit);
  EXPECT_EQ(hit.position.x, Mathf::Infinity);
  ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 3, NavMesh::AllAreas));
  EXPECT_THAT(hit.distance, FloatNear(2.5f, 0.3f));
  EXPECT_FALSE(NavMesh::SamplePosition({40, 0, 0}, hit, 5, NavMesh::AllAreas));
}

struct EdgeCase {
  Vector3 from;
  float distance;
  Vector3 normal;
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << "from (" << c.from.x << ", " << c.from.y << ", " << c.from.z << ")"; }

class ClosestEdge : public Mesh, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ClosestEdge, ReportsPointDistanceAndNormal) {
  const EdgeCase& c = GetParam();
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::FindClosestEdge(c.from, hit, NavMesh::AllAreas));
  EXPECT_THAT(hit.distance, FloatNear(c.distance, 0.15f));
  EXPECT_THAT(Vec3::Distance(hit.position, c.from), FloatNear(c.distance, 0.15f));
  // For unit vectors a dot product near 1 means the same direction: the normal points from the
  // edge back into the mesh, towards the query.
  EXPECT_THAT(Vec3::Dot(hit.normal, c.normal), FloatNear(1, 0.05f));
}

// The block's half width of 2 plus 0.5 puts its edge at 2.5, so from z = 5 the distance is 2.5.
// The rim lies at 10 - 0.5 - 0.25 = 9.25, which is 1.25 from x = 8 and 1.75 from z = -7.5.
INSTANTIATE_TEST_SUITE_P(Cases, ClosestEdge,
                         // The block is kept 0.5 clear; the ground's rim is a ledge, which loses one more
                         // cell (0.25) to the bake's ledge filter.
                         ::testing::Values(EdgeCase{{0, 0, 5}, 2.5f, {0, 0, 1}}, EdgeCase{{8, 0, 0}, 1.25f, {-1, 0, 0}},
                                           EdgeCase{{-5, 0, -7.5f}, 1.75f, {0, 0, 1}}));

TEST_F(Mesh, SettingsCountFollowsWhetherTheSceneHasAMesh) {
  EXPECT_EQ(NavMesh::GetSettingsCount(), 1);
  EXPECT_EQ(NavMesh::GetSettingsByIndex(0).agentRadius, 0.5f);
  EXPECT_EQ(NavMesh::GetSettingsByIndex(0).agentHeight, 2.0f);
  LoadBuiltScene([] { GameObject::Create("Nothing walkable"); });
  Frames(1);
  EXPECT_EQ(NavMesh::GetSettingsCount(), 0);
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100, NavMesh::AllAreas));

  // Baking on request picks up what was marked since.
  GameObject* floor = GameObject::Create("Floor");
  // There is no collider on this floor, so the bake has to take its shape from what is drawn.
  floor->AddComponent<Renderer>(PrimitiveType::Plane);
  floor->AddComponent<NavMeshWalkable>();
  EXPECT_TRUE(NavMesh::Bake());
  EXPECT_EQ(NavMesh::GetSettingsCount(), 1);
  EXPECT_TRUE(NavMesh::SamplePosition({1, 0.5f, 1}, hit, 1, NavMesh::AllAreas)) << "a 10 x 10 plane drawn at the origin";
}

TEST_F(Mesh, AnAreaMaskWithoutTheWalkableAreaFindsNothing) {
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, hit, 1, 1 << 3));
  EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 3}, hit, 1, 1));
}

class TerrainHeights : public EngineFixture {};

TEST_F(TerrainHeights, SampledBilinearlyAndClampedAtTheEdges) {
  GameObject* go = GameObject::Create("Terrain");
  go->transform()->SetPosition({-10, 2, -10});
  auto* t = go->AddComponent<Terrain>();
  t->size = {20, 0, 20};
  // Three samples a side over 20 units put them 10 apart. At (-5, -5) the query is halfway between
  // samples 0, 0, 0 and 4, which average to 1. The object's own y of 2 is not part of the sampled
  // height.
  t->SetHeights(3, {0, 0, 0, 0, 4, 0, 0, 0, 8});
  EXPECT_EQ(Terrain::activeTerrain(), t);
  EXPECT_FLOAT_EQ(t->SampleHeight({0, 100, 0}), 4) << "the middle sample, whatever the query's height";
  EXPECT_FLOAT_EQ(t->SampleHeight({-5, 0, -5}), 1);
  EXPECT_FLOAT_EQ(t->SampleHeight({10, 0, 10}), 8);
  EXPECT_FLOAT_EQ(t->SampleHeight({50, 0, 50}), 8) << "beyond the corner, the corner's height";

  // Two values where 3 x 3 = 9 are needed: the error is logged and the earlier heights do not
  // survive, since the middle now reads 0 instead of 4.
  t->SetHeights(3, {1, 2});
  EXPECT_TRUE(log.Contains(LogType::Error, "Terrain heights"));
  EXPECT_FLOAT_EQ(t->SampleHeight({0, 0, 0}), 0);
  go->SetActive(false);
  EXPECT_EQ(Terrain::activeTerrain(), nullptr);
}

class WalkableTerrain : public EngineFixture {};

TEST_F(WalkableTerrain, TheMeshLiesOnTheTerrain) {
  LoadBuiltScene([] {
    GameObject* go = GameObject::Create("Hill");
    go->transform()->SetPosition({-10, 0, -10});
    auto* t = go->AddComponent<Terrain>();
    t->size = {20, 0, 20};
    t->SetHeights(2, {0, 0, 2, 2});  // rising by 2 along z
    go->AddComponent<NavMeshWalkable>();
  });
  Frames(1);
  NavMeshHit hit;
  // The ground rises by 2 over z from -10 to 10, so z = 5 is three quarters up, at 1.5, and z = -5
  // one quarter up, at 0.5.
  ASSERT_TRUE(NavMesh::SamplePosition({0, 3, 5}, hit, 5, NavMesh::AllAreas));
  EXPECT_THAT(hit.position.y, FloatNear(1.5f, 0.15f));
  ASSERT_TRUE(NavMesh::SamplePosition({0, 3, -5}, hit, 5, NavMesh::AllAreas));
  EXPECT_THAT(hit.position.y, FloatNear(0.5f, 0.15f));
}

}  // namespace

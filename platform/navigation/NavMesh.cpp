/*
 * Static entry points that pass each call on to the one NavigationSystem; no state is kept here,
 * so an answer depends on the mesh that system holds at the time of the call.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavigationSystem.h"

namespace engine {

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
  return NavigationSystem::Get().SamplePosition(source, hit, maxDistance, areaMask);
}

bool NavMesh::FindClosestEdge(const Vector3& source, NavMeshHit& hit, int areaMask) {
  return NavigationSystem::Get().FindClosestEdge(source, hit, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
  return NavigationSystem::Get().CalculatePath(source, target, areaMask, path);
}

int NavMesh::GetSettingsCount() { return NavigationSystem::Get().hasMesh() ? 1 : 0; }

// The index is not looked at: any value yields the system's current settings, even while
// GetSettingsCount() is 0.
NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
  (void)index;
  return NavigationSystem::Get().settings();
}

bool NavMesh::Bake() { return NavigationSystem::Get().Bake(); }

void NavMesh::RemoveAllNavMeshData() { NavigationSystem::Get().Clear(); }

}  // namespace engine

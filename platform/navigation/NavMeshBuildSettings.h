#pragma once
// The settings the navigation mesh is baked with (one agent type).

namespace engine {

/// How the navigation mesh is built and for which agent size.
struct NavMeshBuildSettings {
  /// The agent type these settings are for.
  int agentTypeID = 0;
  /// Radius of the agents the mesh keeps clear of walls and obstacles.
  float agentRadius = 0.5f;
  /// Height of the agents: lower clearances are not walkable.
  float agentHeight = 2.0f;
  /// Steepest walkable slope in degrees.
  float agentSlope = 45.0f;
  /// Highest step an agent climbs.
  float agentClimb = 0.4f;
  /// Horizontal size of the cells the scene is sampled in.
  float voxelSize = 0.25f;
  /// Vertical size of those cells.
  float voxelHeight = 0.1f;
  /// Width of a mesh tile, in cells.
  int tileSize = 128;
};

}  // namespace engine

#pragma once
// Baked navigation meshes kept by what they were baked from: the last few in memory for the rest of
// the process, and each as a file in the cache folder for later runs. A scene whose walkable shapes,
// obstacles and bake settings are the same as before gets its mesh back without the bake. Scenes
// with terrains are baked every time (a terrain's heights are not part of the key).
#include "platform/navigation/DetourHandles.h"
#include "platform/navigation/NavMeshBaker.h"
#include "platform/navigation/NavMeshBuildSettings.h"

#include <filesystem>
#include <string>

namespace engine {

/// The bake cache of the navigation layer.
class NavMeshCache {
 public:
  /// A digest of every shape of input and of settings, as 16 hexadecimal digits; empty when input
  /// cannot be cached (it has terrains).
  static std::string KeyOf(const NavMeshBaker::Input& input, const NavMeshBuildSettings& settings);
  /// The mesh stored under key, from memory or from its file; null when there is none (or the file
  /// is damaged, which is then removed).
  static NavMeshPtr Load(const std::string& key);
  /// Keeps mesh's tiles under key in memory and in a file (a failed write is logged and forgotten).
  static void Store(const std::string& key, const dtNavMesh& mesh);
  /// Forgets the meshes kept in memory (files stay).
  static void ForgetMemory();

  /// The cache folder: $SIRENS_CACHE_DIR, else $XDG_CACHE_HOME/sirens, else ~/.cache/sirens.
  static std::filesystem::path Folder();
};

}  // namespace engine

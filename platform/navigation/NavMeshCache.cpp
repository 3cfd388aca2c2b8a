/*
 * Saves baked meshes so that an unchanged scene need not be baked again. KeyOf() hashes the bake's
 * input and settings into a name, Load() looks for it in memory and then on disk, and Store() puts
 * a fresh bake in both. Both places hold the serialized bytes rather than a live mesh, so each
 * Load() builds a mesh that belongs to its caller alone. An empty key means "do not cache" and
 * makes Load() and Store() do nothing.
 */
#include "platform/navigation/NavMeshCache.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Files.h"

#include <recastnavigation/DetourAlloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Bumped whenever the bake or the file layout changes, so older files are never taken.
constexpr uint32_t kFormat = 1;
constexpr char kMagic[4] = {'S', 'N', 'A', 'V'};
// Meshes kept in memory: enough for the scenes a session moves between.
constexpr size_t kInMemory = 4;

// FNV-1a over the bytes of the values fed to it.
class Digest {
 public:
  template <typename T>
  void Add(const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;
  }
  // Fed member by member because padding between members has no defined value and could give equal
  // shapes different hashes.
  void Add(const ColliderShape& s) {
    Add(static_cast<int>(s.kind));
    for (int i = 0; i < 3; ++i) Add(s.center[i]);
    for (int i = 0; i < 4; ++i) Add(s.rotation[i]);
    for (int i = 0; i < 3; ++i) Add(s.halfExtents[i]);
    Add(s.radius);
    Add(s.halfSegment);
    Add(s.axis);
  }
  std::string Hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    // The lowest four bits go to the last character, so the number reads in the usual order with
    // leading zeros kept.
    for (int i = 0; i < 16; ++i) out[static_cast<size_t>(15 - i)] = kDigits[(hash_ >> (4 * i)) & 0xF];
    return out;
  }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

struct Kept {
  std::string key;
  std::string blob;
};

std::deque<Kept>& Memory() {
  static std::deque<Kept> kept;
  return kept;
}

fs::path FileOf(const std::string& key) { return NavMeshCache::Folder() / "navmesh" / (key + ".bin"); }

template <typename T>
void Put(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <typename T>
bool Take(std::string_view& in, T& value) {
  // Too little input leaves both value and in untouched.
  if (in.size() < sizeof(T)) return false;
  std::memcpy(&value, in.data(), sizeof(T));
  in.remove_prefix(sizeof(T));
  return true;
}

std::string Serialize(const dtNavMesh& mesh) {
  std::string out(kMagic, sizeof(kMagic));
  Put(out, kFormat);
  Put(out, *mesh.getParams());
  // The count precedes the tiles in the data, so they are gone through twice; both loops must skip
  // the same slots or Deserialize() will reject the result.
  uint32_t tiles = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* t = mesh.getTile(i); t && t->header && t->dataSize > 0) ++tiles;
  Put(out, tiles);
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* t = mesh.getTile(i);
    if (!t || !t->header || t->dataSize <= 0) continue;
    Put(out, static_cast<int32_t>(t->dataSize));
    out.append(reinterpret_cast<const char*>(t->data), static_cast<size_t>(t->dataSize));
  }
  return out;
}

NavMeshPtr Deserialize(std::string_view in) {
  char magic[4];
  uint32_t format = 0, tiles = 0;
  dtNavMeshParams params{};
  if (!Take(in, magic) || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0 || !Take(in, format) || format != kFormat ||
      !Take(in, params) || !Take(in, tiles))
    return nullptr;
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) return nullptr;
  for (uint32_t i = 0; i < tiles; ++i) {
    int32_t size = 0;
    // The size comes from the file, so it is checked against the bytes left before anything is
    // allocated or copied.
    if (!Take(in, size) || size <= 0 || in.size() < static_cast<size_t>(size)) return nullptr;
    // The mesh will release this memory with dtFree, so it has to come from Detour's allocator.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<size_t>(size), DT_ALLOC_PERM));
    if (!data) return nullptr;
    std::memcpy(data, in.data(), static_cast<size_t>(size));
    in.remove_prefix(static_cast<size_t>(size));
    if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(data);
      return nullptr;
    }
  }
  // Bytes left over mean the data does not match its own tile count, which is treated as damage.
  return in.empty() ? std::move(mesh) : nullptr;
}

void Remember(const std::string& key, std::string blob) {
  auto& kept = Memory();
  // Dropping an older entry first keeps one per key. New entries go to the front, so storing a
  // fifth key drops the one stored longest ago; a hit in Load() does not change the order.
  std::erase_if(kept, [&](const Kept& k) { return k.key == key; });
  kept.push_front({key, std::move(blob)});
  if (kept.size() > kInMemory) kept.pop_back();
}

}  // namespace

std::string NavMeshCache::KeyOf(const NavMeshBaker::Input& input, const NavMeshBuildSettings& settings) {
  // Terrain heights are not part of the hash, so a scene with terrain gets the empty key and is
  // baked each time.
  if (!input.terrains.empty()) return {};
  Digest d;
  d.Add(kFormat);
  d.Add(settings.agentTypeID);
  d.Add(settings.agentRadius);
  d.Add(settings.agentHeight);
  d.Add(settings.agentSlope);
  d.Add(settings.agentClimb);
  d.Add(settings.voxelSize);
  d.Add(settings.voxelHeight);
  d.Add(settings.tileSize);
  // The counts mark where each list ends: without them, moving the last walkable shape to the
  // front of the obstacles would leave the key unchanged. The order of the shapes also counts.
  d.Add(input.walkable.size());
  for (const ColliderShape& s : input.walkable) d.Add(s);
  d.Add(input.obstacles.size());
  for (const ColliderShape& s : input.obstacles) d.Add(s);
  return d.Hex();
}

NavMeshPtr NavMeshCache::Load(const std::string& key) {
  if (key.empty()) return nullptr;
  for (const Kept& k : Memory())
    if (k.key == key) return Deserialize(k.blob);
  const fs::path file = FileOf(key);
  std::optional<std::string> blob = Files::ReadAllText(file);
  if (!blob) return nullptr;
  NavMeshPtr mesh = Deserialize(*blob);
  if (!mesh) {
    Debug::LogWarning("Navigation: the cached mesh " + file.string() + " is damaged; baking again");
    // Removed so that the bad file is not read and reported again on the next load.
    Files::Delete(file);
    return nullptr;
  }
  Remember(key, std::move(*blob));
  return mesh;
}

void NavMeshCache::Store(const std::string& key, const dtNavMesh& mesh) {
  if (key.empty()) return;
  std::string blob = Serialize(mesh);
  std::string error;
  if (!Files::WriteAllText(FileOf(key), blob, &error))
    Debug::LogWarning("Navigation: the baked mesh could not be cached: " + error);
  // Done even when the file could not be written, so the mesh can still be found for the rest of
  // the session.
  Remember(key, std::move(blob));
}

void NavMeshCache::ForgetMemory() { Memory().clear(); }

fs::path NavMeshCache::Folder() {
  // The first variable that is set and not empty decides; an empty one counts as unset.
  if (const char* dir = std::getenv("SIRENS_CACHE_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "sirens";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "sirens";
  return fs::temp_directory_path() / "sirens-cache";
}

}  // namespace engine

/*
 * Turns scene shapes into a tiled Detour mesh in two steps: Collect() sorts the scene into
 * walkable shapes, obstacles and terrains, and Build() fits a grid of tiles around the walkable
 * part and bakes the tiles one by one. For a tile, shapes and terrains become vertical spans in a
 * Recast heightfield, which is filtered, shrunk by the agent radius, split into regions, outlined
 * and cut into polygons. The terrains in Input are plain pointers, so Build() must run while those
 * objects still exist.
 */
#include "platform/navigation/NavMeshBaker.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/navigation/NavMeshNotWalkable.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/navigation/Terrain.h"
#include "platform/physics/Collider.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <memory>
#include <unordered_set>

namespace engine {

namespace {

using Heightfield = std::unique_ptr<rcHeightfield, FreeWith<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, FreeWith<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, FreeWith<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, FreeWith<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, FreeWith<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The shape an object is drawn with, placed where its transform puts it.
ColliderShape RendererShape(const Renderer& r) {
  const Transform* t = r.transform();
  // A mirrored object has negative scale, which would give negative extents and radii.
  const Vector3 scale = glm::abs(t->lossyScale());
  ColliderShape s;
  s.center = t->position();
  s.rotation = t->rotation();
  switch (r.shape) {
    case PrimitiveType::Cube: s.halfExtents = scale * 0.5f; break;
    // The unscaled plane is 10 by 10 units without thickness, so a scale of 2 makes it 20 wide.
    case PrimitiveType::Plane: s.halfExtents = Vector3(5, 0, 5) * scale; break;
    case PrimitiveType::Quad: s.halfExtents = Vector3(0.5f, 0.5f, 0) * scale; break;
    case PrimitiveType::Sphere:
      s.kind = ShapeKind::Sphere;
      // A sphere shape has a single radius, so uneven scale takes the largest axis and covers the
      // drawn object.
      s.radius = 0.5f * std::max({scale.x, scale.y, scale.z});
      break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder:
      s.kind = ShapeKind::Capsule;
      s.radius = 0.5f * std::max(scale.x, scale.z);
      // The unscaled capsule is 2 high, so scale.y is half the height and the round cap comes off
      // it. Scale (1, 1, 1) gives radius 0.5 and half segment 0.5; scale (4, 1, 4) gives radius 2
      // and would give -1, so it is held at 0 and the shape becomes a sphere.
      s.halfSegment = std::max(0.0f, scale.y - s.radius);
      break;
  }
  return s;
}

void CollectWalkable(const GameObject* go, bool children, NavMeshBaker::Input& in, std::unordered_set<const Collider*>& taken,
                     std::unordered_set<const GameObject*>& visited) {
  // An object can be reached from its own marker and from a marked parent; visited keeps its
  // shapes from being added twice.
  if (!go->activeInHierarchy() || !visited.insert(go).second) return;
  bool solid = false;
  for (const Collider* c : go->GetComponents<Collider>()) {
    if (!c->enabled() || c->isTrigger()) continue;
    in.walkable.push_back(c->worldShape());
    // Collect() skips the colliders noted here when it gathers obstacles; otherwise the ground
    // would also be carved out of itself.
    taken.insert(c);
    solid = true;
  }
  // The drawn shape stands in only when no solid collider was found, so an object with both is
  // baked as it collides, not as it looks.
  if (!solid)
    if (const Renderer* r = go->GetComponent<Renderer>(); r && r->enabled()) in.walkable.push_back(RendererShape(*r));
  if (const Terrain* t = go->GetComponent<Terrain>(); t && t->enabled()) in.terrains.push_back(t);
  if (children)
    for (const Transform* child : go->transform()->children()) CollectWalkable(child->gameObject(), true, in, taken, visited);
}

struct Grid {
  Vector3 origin;  // corner of the whole mesh, y aligned to the cell height
  float top = 0;   // highest point spans may reach
  int tilesX = 0, tilesZ = 0;
};

// Adds the column of shape s that passes through each cell of the heightfield.
void RasterizeShape(rcContext& ctx, rcHeightfield& hf, const ColliderShape& s, bool walkable, int climb, float top) {
  Vector3 lo, hi;
  s.Bounds(lo, hi);
  const float cs = hf.cs, ch = hf.ch;
  // The cell range is cut to the heightfield, as shapes may reach past the tile. A shape wholly
  // outside ends up with an empty range and the loops do nothing.
  const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - hf.bmin[0]) / cs)));
  const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((hi.x - hf.bmin[0]) / cs)));
  const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - hf.bmin[2]) / cs)));
  const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((hi.z - hf.bmin[2]) / cs)));
  // Span heights are whole cells above the floor and are stored in a limited number of bits, hence
  // the second bound.
  const int maxUnits = std::min(RC_SPAN_MAX_HEIGHT, static_cast<int>(std::ceil((top - hf.bmin[1]) / ch)));
  for (int z = z0; z <= z1; ++z) {
    for (int x = x0; x <= x1; ++x) {
      // One vertical line through the cell's centre stands for the whole cell; a shape that misses
      // the centre leaves no span there.
      const Vector3 at(hf.bmin[0] + (static_cast<float>(x) + 0.5f) * cs, 0, hf.bmin[2] + (static_cast<float>(z) + 0.5f) * cs);
      float y0 = 0, y1 = 0;
      if (!s.LineInterval(at, Vec3::up, y0, y1) || y1 < hf.bmin[1]) continue;
      // A walkable top rounds to the nearest cell so that level ground keeps its height.
      int upper = walkable ? static_cast<int>(std::lround((y1 - hf.bmin[1]) / ch))
                           : static_cast<int>(std::ceil((y1 - hf.bmin[1]) / ch));
      int lower = static_cast<int>(std::floor((y0 - hf.bmin[1]) / ch));
      // The clamps keep 0 <= lower < upper, so a thin shape still fills one unit. With 0.1 cells
      // and the floor at 0, a column from 0.97 to 2.04 starts at unit 9 and ends at unit 20 when
      // walkable, or at 21 as an obstacle, which is rounded outwards.
      upper = std::clamp(upper, 1, maxUnits);
      lower = std::clamp(lower, 0, upper - 1);
      rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(lower), static_cast<unsigned short>(upper),
                walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, climb);
    }
  }
}

void RasterizeTerrain(rcContext& ctx, rcHeightfield& hf, const Terrain& t, int climb) {
  const Vector3 p = t.transform()->position();
  const float cs = hf.cs, ch = hf.ch;
  for (int z = 0; z < hf.height; ++z) {
    for (int x = 0; x < hf.width; ++x) {
      const Vector3 at(hf.bmin[0] + (static_cast<float>(x) + 0.5f) * cs, 0, hf.bmin[2] + (static_cast<float>(z) + 0.5f) * cs);
      if (at.x < p.x || at.z < p.z || at.x > p.x + t.size.x || at.z > p.z + t.size.z) continue;
      const float y = p.y + t.SampleHeight(at);
      // Rounded like the walkable shapes, so terrain and a level floor at the same height meet
      // without a step.
      const int top = static_cast<int>(std::lround((y - hf.bmin[1]) / ch));
      if (top < 1 || top > RC_SPAN_MAX_HEIGHT) continue;
      // Terrain is a skin at most two units thick, not a solid column: a surface at unit 15 fills
      // 13 to 15.
      rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(std::max(0, top - 2)), static_cast<unsigned short>(top),
                RC_WALKABLE_AREA, climb);
    }
  }
}

// One tile's mesh data, or null (with size 0) when the tile has nothing walkable.
unsigned char* BuildTile(const NavMeshBaker::Input& in, const NavMeshBuildSettings& st, const Grid& grid, int tx, int tz,
                         int& size) {
  size = 0;
  // False switches off Recast's logging and timers.
  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = st.voxelSize;
  cfg.ch = st.voxelHeight;
  cfg.walkableSlopeAngle = st.agentSlope;
  // From here sizes are in cells, rounded to the strict side: height and radius up, climb down.
  // The default settings give 20 cells of height, 4 of climb and 2 of radius.
  cfg.walkableHeight = static_cast<int>(std::ceil(st.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(st.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(st.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region sizes count cells: with 0.25 cells, 64 of them cover 4 square metres and 400 cover 25.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = st.tileSize;
  // Each tile is sampled a little past its edges so that erosion and regions there see the
  // neighbouring ground; without this, gaps would open along tile seams. The defaults give a
  // border of 2 + 3 = 5 cells and a field 128 + 10 = 138 cells wide.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + 2 * cfg.borderSize;
  cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // The bounds include the border. With defaults a tile is 32 wide and the border 1.25, so tile 1
  // is sampled from 30.75 to 65.25 past the origin.
  cfg.bmin[0] = grid.origin.x + static_cast<float>(tx) * tileWorld - border;
  cfg.bmin[1] = grid.origin.y;
  cfg.bmin[2] = grid.origin.z + static_cast<float>(tz) * tileWorld - border;
  cfg.bmax[0] = grid.origin.x + static_cast<float>(tx + 1) * tileWorld + border;
  cfg.bmax[1] = grid.top;
  cfg.bmax[2] = grid.origin.z + static_cast<float>(tz + 1) * tileWorld + border;

  Heightfield hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return nullptr;
  auto overlaps = [&](const ColliderShape& s) {
    Vector3 lo, hi;
    s.Bounds(lo, hi);
    // Height is left out of the test; RasterizeShape() deals with it cell by cell.
    return hi.x >= cfg.bmin[0] && lo.x <= cfg.bmax[0] && hi.z >= cfg.bmin[2] && lo.z <= cfg.bmax[2];
  };
  // Walkable columns first: where an obstacle stands on them, the obstacle's top decides.
  for (const ColliderShape& s : in.walkable)
    if (overlaps(s)) RasterizeShape(ctx, *hf, s, true, cfg.walkableClimb, grid.top);
  for (const Terrain* t : in.terrains) RasterizeTerrain(ctx, *hf, *t, cfg.walkableClimb);
  // When spans merge, rcAddSpan compares the new span's top, already raised to the merged top,
  // with the old one, and keeps the larger area value if they are within the climb. An obstacle 20
  // units above the ground therefore makes the span unwalkable, while one 3 units above leaves it
  // walkable with a climb of 4. Adding the ground last would find no difference in height and make
  // the obstacle's top walkable.
  for (const ColliderShape& s : in.obstacles)
    if (overlaps(s)) RasterizeShape(ctx, *hf, s, false, cfg.walkableClimb, grid.top);

  // This pass can make spans walkable again, low steps for instance, so it comes before the two
  // that take walkability away; run after them it could undo their work.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return nullptr;
  // The compact field now holds all that the later steps need, so the larger structure is released
  // early.
  hf.reset();
  // Erosion pulls the walkable area back by the agent radius, so an agent's centre may go right up
  // to the mesh edge. The regions are grown from the distance field, which must be built before
  // them.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
    return nullptr;
  ContourSet cset(rcAllocContourSet());
  // Having no contours is the normal outcome for a tile without ground, and Build() simply passes
  // over it.
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) || cset->nconts == 0)
    return nullptr;
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) || pmesh->npolys == 0) return nullptr;
  PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return nullptr;
  // One area (0, "walkable"), flagged as bit 0 so that area masks select it.
  for (int i = 0; i < pmesh->npolys; ++i) {
    pmesh->areas[i] = 0;
    pmesh->flags[i] = 1;
  }

  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  // These three are in world units, unlike their namesakes in cfg, which count cells.
  p.walkableHeight = st.agentHeight;
  p.walkableRadius = st.agentRadius;
  p.walkableClimb = st.agentClimb;
  p.tileX = tx;
  // Detour numbers its tiles in x and y, and its y runs along the world's z.
  p.tileY = tz;
  p.tileLayer = 0;
  // Recast has already taken the border off these bounds, so they are the tile's own and
  // neighbouring tiles meet exactly.
  rcVcopy(p.bmin, pmesh->bmin);
  rcVcopy(p.bmax, pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  // Detour allocates the data and the caller then owns it: it must go to a mesh or to dtFree.
  if (!dtCreateNavMeshData(&p, &data, &size)) return nullptr;
  return data;
}

}  // namespace

NavMeshBaker::Input NavMeshBaker::Collect() {
  Input in;
  std::unordered_set<const Collider*> taken;
  std::unordered_set<const GameObject*> visited;
  for (const NavMeshWalkable* w : Object::FindObjectsOfType<NavMeshWalkable>())
    if (w->enabled()) CollectWalkable(w->gameObject(), w->includeChildren, in, taken, visited);
  // Without ground there is nothing to carve, so the search for obstacles is saved.
  if (in.walkable.empty() && in.terrains.empty()) return in;
  // Colliders attached to a rigidbody are left out, since they may move after the bake.
  for (const Collider* c : Object::FindObjectsOfType<Collider>())
    if (c->isActiveAndEnabled() && !c->isTrigger() && !c->attachedRigidbody() && !taken.count(c))
      in.obstacles.push_back(c->worldShape());
  for (const NavMeshNotWalkable* n : Object::FindObjectsOfType<NavMeshNotWalkable>())
    if (n->isActiveAndEnabled()) in.obstacles.push_back(n->worldShape());
  return in;
}

NavMeshPtr NavMeshBaker::Build(const Input& in, const NavMeshBuildSettings& st) {
  if (in.walkable.empty() && in.terrains.empty()) return nullptr;
  // Starting from an inverted box lets the first shape set both corners. Obstacles do not widen
  // it, as they can only take ground away.
  Vector3 lo(Mathf::Infinity), hi(-Mathf::Infinity);
  for (const ColliderShape& s : in.walkable) {
    Vector3 a, b;
    s.Bounds(a, b);
    lo = glm::min(lo, a);
    hi = glm::max(hi, b);
  }
  for (const Terrain* t : in.terrains) {
    const Vector3 p = t->transform()->position();
    lo = glm::min(lo, p);
    hi = glm::max(hi, p + Vector3(t->size.x, 0, t->size.z));
    // The terrain's heights lie between its lowest and highest samples; a coarse scan finds them.
    for (int i = 0; i <= 16; ++i)
      for (int j = 0; j <= 16; ++j) {
        // The scan takes 17 by 17 samples, so a terrain 160 wide is read every 10 units.
        // SampleHeight() takes a world position but its result is relative to the terrain's own
        // height, hence p.y.
        const float h = p.y + t->SampleHeight(p + Vector3(t->size.x * static_cast<float>(i) / 16.0f, 0, t->size.z * static_cast<float>(j) / 16.0f));
        lo.y = std::min(lo.y, h);
        hi.y = std::max(hi.y, h);
      }
  }
  Grid grid;
  const float ch = st.voxelHeight;
  // One unit of room below the lowest ground, then down to a multiple of the cell height, so
  // floors at such multiples keep their exact level. A lowest point of 0.25 gives floor(-7.5) *
  // 0.1 = -0.8.
  grid.origin = Vector3(lo.x, std::floor((lo.y - 1.0f) / ch) * ch, lo.z);
  grid.top = hi.y + st.agentHeight + 1.0f;
  const float tileWorld = static_cast<float>(st.tileSize) * st.voxelSize;
  // Rounded up so the last tile covers the remainder: 70 units over tiles of 32 need 3. The
  // minimum of 1 covers an area without width.
  grid.tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
  grid.tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));

  // Tile and polygon bits share a 22-bit reference.
  const unsigned tiles = static_cast<unsigned>(grid.tilesX * grid.tilesZ);
  // Finds the fewest bits that number all tiles, up to 14; the rest go to polygons. Six tiles take
  // 3 bits, giving room for 8 tiles and 2^19 polygons in each; at 14 bits, 256 polygons per tile
  // remain. Detour needs the other 10 bits of its 32-bit reference for the salt that exposes stale
  // references.
  int tileBits = 0;
  while ((1u << tileBits) < tiles && tileBits < 14) ++tileBits;
  dtNavMeshParams params{};
  params.orig[0] = grid.origin.x;
  params.orig[1] = grid.origin.y;
  params.orig[2] = grid.origin.z;
  params.tileWidth = tileWorld;
  params.tileHeight = tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) return nullptr;
  int added = 0;
  for (int tz = 0; tz < grid.tilesZ; ++tz)
    for (int tx = 0; tx < grid.tilesX; ++tx) {
      int size = 0;
      unsigned char* data = BuildTile(in, st, grid, tx, tz, size);
      if (!data) continue;
      // With DT_TILE_FREE_DATA the mesh owns the data once the call succeeds; after a failure it
      // is still ours to free.
      if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(data);
      else
        ++added;
    }
  // A mesh without tiles counts as none, so a non-null result has at least one walkable tile.
  return added > 0 ? std::move(mesh) : nullptr;
}

}  // namespace engine

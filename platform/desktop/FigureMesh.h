#pragma once
// The meshes a figure is drawn with, generated in code: the body (head with eyes and nose, torso,
// pelvis, arms with hands, legs with shoes) and the pieces only some figures wear (hair, a cap or
// a hard hat, an apron, a high-visibility vest, a shoulder bag, reflective stripes). Every vertex
// lies in its bone's frame, measured in body heights (engine::FigureBody), and names the bone it
// hangs on and the figure colour it takes, so one mesh serves every figure in one instanced draw.
#include "platform/engine/Math.h"
#include "platform/figures/FigureBody.h"

#include <cstdint>
#include <vector>

namespace desktop {

/// A figure's colours, in the order the drawing stores them per figure.
enum class FigureColour : uint8_t { Skin, Shirt, Trousers, Hair, Shoes, Garment, Headwear, Trim, Eyes };
/// Number of figure colours.
inline constexpr int kFigureColours = 9;

/// The meshes: the body every figure has, then the pieces.
enum class FigurePiece : uint8_t { Body, ShortHair, LongHair, Cap, HardHat, Apron, Vest, Bag, Stripes };
/// Number of meshes.
inline constexpr int kFigurePieces = 9;

/// How finely a mesh is shaped: near figures in full, far ones with fewer segments and without
/// the face and hands, which would be a pixel or two across.
enum class FigureDetail : uint8_t { Near, Far };
/// Number of detail levels.
inline constexpr int kFigureDetails = 2;

/// One corner of a triangle: position and normal in its bone's frame, the bone and the colour.
struct FigureVertex {
  engine::Vector3 position;
  engine::Vector3 normal;
  float bone;    // an engine::FigureBone
  float colour;  // a FigureColour
};

/// An indexed triangle list of one figure mesh.
struct FigureMesh {
  std::vector<FigureVertex> vertices;
  std::vector<uint32_t> indices;

  /// The mesh of piece at a detail level.
  static FigureMesh Build(FigurePiece piece, FigureDetail detail);
};

}  // namespace desktop

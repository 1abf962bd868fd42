#pragma once

#include "core/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

// How the three modes that play on a stage fit it to the screen.
namespace Harlune::Purrloop {

inline constexpr float kDesignAspect = kDesignSize.x / kDesignSize.y;
inline constexpr float kStageHeight = 13.92f;  // of the stage picture at scale 1

// How much taller than 9:16 a phone is; 1 on a tablet.
float HeightFactor(const Camera& camera);

// Adds the parent of a stage, scaled so that a phone always shows 10.8 of its units across. It shows
// orthographicSize x HeightFactor of them above and below the centre.
Object& AddGameContent(Object& scene);
// Raises the content by half of the band between the screen's lower edge and the marker.
void LiftContent(const Camera& camera, const Object& botAds, Object& gameContent);

// Hangs the stage from the screen's top, stands the board on its bottom and centres the cats on the stage.
// On a tablet the cats shrink by `tabletShare` of the screen's widening.
void FitStage(const Camera& camera, Object& stage, const SpriteRenderer& board, Object& catContent, float tabletShare);
// After FitStage: centres the tiles on the board, at the cats' scale.
void FitTiles(const SpriteRenderer& board, const Object& catContent, Object& tileContent, Vec3 offset);

// Of one of `count` cells in a centred grid that is filled from the top left; a short last row stays on the left.
Vec3 GridPosition(int index, int count, int columns, Vec2 cellSize);
// Sorts the objects from the lowest up, and moves each a little further back than the one before.
void SortIntoDepth(std::vector<Object*>& objects);

}  // namespace Harlune::Purrloop

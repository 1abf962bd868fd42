/*
 * Works out scales and positions from the camera's half height and aspect. On phones HeightFactor
 * carries the difference in shape, while on tablets it is 1 and the cats and tiles are scaled
 * instead.
 */
#include "modes/purrloop/stage/stage_fit.h"

#include "core/util/main_game_utils.h"

namespace Harlune::Purrloop {

float HeightFactor(const Camera& camera) { return MainGameUtils::isTablet() ? 1 : kDesignAspect / camera.Aspect(); }

Object& AddGameContent(Object& scene) {
  Object& content = scene.AddChild("Game content");
  content.scale = Vec2(1 / HeightFactor(Camera::Main()));
  return content;
}

// The lift is added to the position, so a second call raises the content again.
void LiftContent(const Camera& camera, const Object& botAds, Object& gameContent) {
  float band = camera.orthographicSize + botAds.WorldPosition().y;
  if (MainGameUtils::isTablet()) band *= camera.Aspect() / kDesignAspect;
  gameContent.position.y += band / 2;
}

void FitStage(const Camera& camera, Object& stage, const SpriteRenderer& board, Object& catContent, float tabletShare) {
  const float halfHeight = HeightFactor(camera) * camera.orthographicSize;
  const Vec2 boardSize = board.sprite->WorldSize();
  // The board becomes as wide as 9:16 of the visible height, so on a phone taller than that it
  // overhangs the sides.
  const float scale = 2 * halfHeight * kDesignAspect / boardSize.x;
  stage.scale = board.GetObject().scale = Vec2(scale);
  stage.position = catContent.position = {0, halfHeight - scale * kStageHeight / 2, 0};
  board.GetObject().position = {0, scale * boardSize.y / 2 - halfHeight, 0};
  // At an aspect of 0.75 the ratio is 0.75, so a share of 0.5 gives a scale of 0.875.
  if (MainGameUtils::isTablet()) catContent.scale = Vec2((kDesignAspect / camera.Aspect() - 1) * tabletShare + 1);
}

void FitTiles(const SpriteRenderer& board, const Object& catContent, Object& tileContent, Vec3 offset) {
  tileContent.position = board.GetObject().position + offset;
  if (MainGameUtils::isTablet()) tileContent.scale = catContent.scale;
}

Vec3 GridPosition(int index, int count, int columns, Vec2 cellSize) {
  const int rows = (count + columns - 1) / columns;
  // Counted in half cells to stay in whole numbers. With 5 cells in 3 columns, index 4 gives (0,
  // -1): the middle column, half a cell below the centre.
  const Vec2 halfCells(2 * (index % columns) - (columns - 1), (rows - 1) - 2 * (index / columns));
  return {halfCells * cellSize / 2.0f, 0};
}

void SortIntoDepth(std::vector<Object*>& objects) {
  std::ranges::stable_sort(objects, {}, [](const Object* object) { return object->WorldPosition().y; });
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->position.z += 0.01f * static_cast<float>(i);
}

}  // namespace Harlune::Purrloop

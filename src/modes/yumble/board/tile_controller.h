/*
 * Carries what a bite needs to know about a tile, its score and its place in the song, and passes
 * its look on to a renderer it does not own.
 */
#pragma once

#include "core/prelude.h"
#include "engine/render/renderer.h"

namespace Harlune::Yumble {

// One piece of food.
class TileController : public Component {
 public:
  static constexpr int kNormalScore = 1;
  static constexpr int kLongScore = 2;

  explicit TileController(SpriteRenderer& renderer) : m_tileRenderer(renderer) {}

  void Setup(float startTime, int score, SpriteRef sprite, int sortingOrder) {
    m_score = score;
    m_startTime = startTime;
    ChangeSprite(std::move(sprite), sortingOrder);
  }
  // Leaves score and start time alone, so a tile already on the board can change its theme.
  void ChangeSprite(SpriteRef sprite, int sortingOrder) {
    m_tileRenderer.sprite = std::move(sprite);
    m_tileRenderer.sortingOrder = sortingOrder;
  }

  float StartTime() const { return m_startTime; }  // of its group, in seconds into the song
  int Score() const { return m_score; }
  const SpriteRenderer& TileRenderer() const { return m_tileRenderer; }

 private:
  SpriteRenderer& m_tileRenderer;
  float m_startTime = 0;
  int m_score = 0;
};

}  // namespace Harlune::Yumble

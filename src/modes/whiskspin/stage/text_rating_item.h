/*
 * Shows a touch rating as a sprite, set up anew at each spawn because a pooled object keeps what
 * its last use left.
 */
#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/render/renderer.h"
#include "modes/whiskspin/text_rating.h"

namespace Harlune::Whiskspin {

// The pooled word over a cat.
class TextRatingItem : public Component {
 public:
  using Sprites = std::array<SpriteRef, 3>;  // by TextRating

  TextRatingItem(SpriteRenderer& sprite, Sprites ratings, Vec3 offset, float scale)
      : m_sprite(sprite), m_ratings(std::move(ratings)), m_offset(offset), m_scale(scale) {}

  void SetUp(TextRating rating) {
    // Perfect, Great and Miss pick sprites 0, 1 and 2; None would become a huge index and make
    // at() throw.
    m_sprite.sprite = m_ratings.at(static_cast<std::size_t>(rating));
    GetObject().position = m_offset;
    GetObject().scale = Vec2(m_scale);
  }

 private:
  SpriteRenderer& m_sprite;
  Sprites m_ratings;
  Vec3 m_offset;
  float m_scale;
};

}  // namespace Harlune::Whiskspin

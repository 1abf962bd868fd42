/*
 * Dresses a stage with swinging beams, a booth with a DJ cat and a row of level bars, and moves
 * them all to the music. The constructor builds the sprites once and keeps pointers to them.
 * OnUpdate then derives a beat number from the run clock and computes each pose from that number
 * alone, so nothing drifts from the song.
 */
#include "modes/whiskspin/views/club_show.h"

#include <array>

#include "core/game_manager.h"
#include "kit/layout.h"
#include "modes/purrloop/views/scenery.h"
#include "modes/whiskspin/dj_music_manager.h"
#include "modes/whiskspin/views/art.h"

namespace Harlune::Whiskspin {
namespace {

constexpr float kBeatsInLoop = 16;
constexpr float kRigBeat = 0.5f;  // seconds
constexpr std::array kColors{kit::kPink, kit::kSun, kit::kMint, kit::kSky};
// Four below the shadows leaves room for the layers of the booth: beams, then the DJ at +1, the
// booth's front at +2 and the levels at +3, all still under the shadows.
constexpr int kBeamOrder = Purrloop::kShadowOrder - 4;

}  // namespace

ClubShow::ClubShow(Object& stage, Object& floor, const Skeleton& speaker) : m_speaker(speaker) {
  for (const float x : {-4.2f, -1.5f, 1.5f, 4.2f}) {
    SpriteRenderer& beam = kit::WorldSprite(stage, Art("beam"), {x, 7.1f, 0}, kBeamOrder);
    beam.glow = true;
    beam.SetActive(false);
    m_beams.push_back(&beam);
  }
  AddBooth(floor);
}

void ClubShow::AddBooth(Object& floor) {
  Object& booth = kit::WorldSprite(floor, Art("booth"), {0, -1.5f, 0}, kBeamOrder + 2).GetObject();
  booth.scale = Vec2(0.86f);
  m_dj = &kit::Cat(booth, {.rig = "Rigs/dj_cat", .scale = 0.85f}, {.offset = {0, 1.55f}});
  m_dj->sortingOrder = kBeamOrder + 1;
  for (int i = -4; i <= 4; ++i) {
    const Vec3 foot(0.3f * static_cast<float>(i), 0.34f, 0);
    SpriteRenderer& level = kit::WorldSprite(booth, Art("level"), foot, kBeamOrder + 3);
    // The size is read before this bar is added, so it is the bar's own index: the fifth bar has
    // index 4 and starts again at pink.
    level.color = kColors[m_levels.size() % kColors.size()];
    m_levels.emplace_back(&level.GetObject())->scale.y = 0.25f;
  }
}

void ClubShow::OnUpdate() {
  if (m_speaker.Animation().empty()) return;
  const float loop = GameManager::Instance().CurrentMusicDJData()->unitLoop;
  // A loop counts as 16 beats: 2 seconds into a loop of 8 give beat 4. Without a loop length the
  // beat stays 0, which avoids a division by zero.
  const float beats = loop > 0 ? *DJMusicManager::MusicTimer / loop * kBeatsInLoop : 0;
  const float kick = 1 - (beats - std::floor(beats));  // 1 on the beat, fading to the next
  const auto beat = static_cast<std::size_t>(beats);

  // The rig's own clock is stopped, since the pose is set from the beat: beat 4 shows the dance at
  // 2 seconds.
  m_dj->timeScale = 0;
  m_dj->Play("dance", true, beats * kRigBeat);
  for (std::size_t i = 0; i < m_levels.size(); ++i) {
    // The remainder runs from 0 to 5, so peaks lie between 0.45 and 1. For bar 1 on beat 2 it is 7
    // % 6 = 1, a peak of 0.56, which sinks towards 0.25 until the next beat.
    const float height = 0.45f + 0.11f * static_cast<float>((i * i + beat * (i + 2)) % 6);
    m_levels[i]->scale.y = Lerp(0.25f, height, kick);
  }
  for (std::size_t i = 0; i < m_beams.size(); ++i) {
    Object& beam = m_beams[i]->GetObject();
    beam.SetActive(true);
    // Beams lean by their place and swing 14 degrees either way over 8 beats, neighbours in
    // opposite directions.
    beam.rotation = -3 * beam.position.x + (i % 2 ? 14.0f : -14.0f) * std::sin(beats * kPi / 4);
    m_beams[i]->color = kColors[(i + beat / 4) % kColors.size()].WithAlpha(0.16f + 0.16f * kick);
  }
}

}  // namespace Harlune::Whiskspin

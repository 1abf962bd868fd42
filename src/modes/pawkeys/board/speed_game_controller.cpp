/*
 * Awards stars as tiles are played and raises the board's speed and the song's pitch to match.
 * Each score event leads to TryIncreaseSpeed, which may set new targets through AimAt. A routine
 * then waits for the round to end before IncreaseGameSpeed works out the steps, and OnUpdate
 * applies them frame by frame. Reset must run after the level is loaded, since the speeds and star
 * counts come from its chart and tiles.
 */
#include "modes/pawkeys/board/speed_game_controller.h"

#include "audio/clip_sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "engine/host/time.h"
#include "modes/pawkeys/board/velmora_game_play.h"
#include "modes/pawkeys/ui_main_game_controller.h"

namespace Harlune::Velmora {
namespace {

// The pitch for each count of stars, and last the step of the endless increase.
constexpr std::array<float, 8> speedTableNotes{1, 1, 1, 1.2f, 1.2f, 1.35f, 1.5f, 0.1f};
constexpr int kSongStars = 3;
constexpr int kMostStars = 6;
constexpr float kCloseEnough = 0.00001f;

}  // namespace

void SpeedGameController::OnEnable() {
  RegisterListener(*this, PawkeysEventID::PT_OnIncreaseScore, &SpeedGameController::TryIncreaseSpeed);
}

void SpeedGameController::OnDisable() {
  RemoveListener(*this, PawkeysEventID::PT_OnIncreaseScore, &SpeedGameController::TryIncreaseSpeed);
}

void SpeedGameController::Reset() {
  speedFactor = GetObject().Parent()->scale.y;
  // Two tiles per second at scale 1 give 2 * 4.8 = 9.6 units per second.
  baseRunSpeed = GameManager::Instance().CurrentSongMusicData.TilePerSecond * tileLengthInUnit * speedFactor;
  maxRunSpeed = 10 * baseRunSpeed;
  CurrentRunSpeed = baseRunSpeed;
  ClipSoundManager::Instance().ChangeSpeed(1);
  for (std::size_t i = 1; i < speedNotesStar.size(); ++i) {
    const float limit = baseRunSpeed * speedTableNotes[i];
    // An entry above its limit, or below the one before it, becomes the limit. At a base of 9.6
    // the third star's limit is 11.52. A table of zeros passes unchanged.
    if (speedNotesStar[i] > limit || speedNotesStar[i] < speedNotesStar[i - 1]) speedNotesStar[i] = limit;
  }
  UpdateSpeedRatio();
  const std::int64_t n = std::ssize(m_gameController.ListTilesData);
  // For 100 tiles: 34, 66, 100, 132, 200, 300 and 10000000. The last is no star but closes the
  // sixth one's window.
  starRecords = {(n + 2) / 3, 2 * (n / 3), n, 4 * (n / 3), 2 * n, 3 * n, 100000 * n};
}

void SpeedGameController::UpdateSpeedRatio() {
  // Is 1 at base speed with tiles of 0.5 s, and 2 with tiles of 0.25 s.
  m_speedRatio = CurrentRunSpeed / baseRunSpeed * (0.5f / VelmoraGamePlay::SECOND_PER_TILE);
}

void SpeedGameController::TryIncreaseSpeed() {
  if (CurrentRunSpeed >= maxRunSpeed) return;
  const int played = VelmoraGamePlay::NumTileConsumed, tiles = m_gameController.CountListTileData;
  if (played == tiles && m_gameController.CurrentNumStar <= kSongStars) {
    // The windows of a very short chart are empty or out of order, so the last tile brings whatever is missing.
    while (m_gameController.CurrentNumStar < kSongStars) AwardStar();
  } else if (IsStarDue()) {
    AwardStar();
  } else if (m_gameController.CurrentNumStar >= kMostStars && played % tiles == tiles - 1) {
    // With six stars, each round raises speed and pitch by a tenth, one tile before its end: for
    // 100 tiles, at 399, 499 and so on.
    const float factor = 1 + speedTableNotes.back();
    AimAt(CurrentRunSpeed * factor, m_currentPitch * factor);
  }
}

bool SpeedGameController::IsStarDue() const {
  const int stars = m_gameController.CurrentNumStar, played = VelmoraGamePlay::NumTileConsumed;
  // Holding one star of 100 tiles, the second is due from 66 tiles up to 99.
  return stars < kMostStars && starRecords.at(stars) <= played && played < starRecords.at(stars + 1);
}

void SpeedGameController::AwardStar() {
  const int stars = m_gameController.CurrentNumStar = ++GameManager::Instance().Song_CurrentStar;
  m_uiController.ProcessShowStar(false);
  AimAt(speedNotesStar.at(stars), speedTableNotes.at(stars));
}

// The targets are shared, so if several routines are waiting, the first to go on uses the latest
// ones.
void SpeedGameController::AimAt(float speed, float pitch) {
  m_targetSpeed = speed;
  m_targetPitch = pitch;
  m_uiController.StartRoutine(RampWhenSongIsComplete());  // so that the wait ends with the HUD
}

Routine SpeedGameController::CompleteSongLater() {
  co_await Seconds(1.38f);
  isCompletedSong = true;
}

Routine SpeedGameController::RampWhenSongIsComplete() {
  while (!std::exchange(isCompletedSong, false)) co_await NextFrame();
  IncreaseGameSpeed(CurrentRunSpeed, m_targetSpeed, 0.5f);
}

void SpeedGameController::IncreaseGameSpeed(float startSpeed, float targetSpeed, float duration) {
  targetSpeed = std::min(targetSpeed, maxRunSpeed);
  isIncreasingSpeed = startSpeed < targetSpeed;
  // A target that is no faster leaves the pitch alone too, which is how a speed table of zeros
  // keeps both constant.
  if (!isIncreasingSpeed) return;
  isIncreasePitch = true;
  m_targetSpeed = targetSpeed;
  // From 9.6 to 11.52 in 0.5 s is a step of 3.84 per second.
  speedStep = (targetSpeed - CurrentRunSpeed) / duration;
  pitchSpeedStep = (m_targetPitch - m_currentPitch) / duration;
  UpdateSpeedRatio();
}

void SpeedGameController::OnUpdate() {
  // A ramp stands still outside play and goes on afterwards.
  if (m_gameController.CurrentGameStage != VelmoraGamePlay::GameStage::Playing) return;
  if (isIncreasingSpeed) {
    *CurrentRunSpeed += speedStep * Time::Delta();
    isIncreasingSpeed = CurrentRunSpeed + kCloseEnough < m_targetSpeed;
    if (!isIncreasingSpeed) CurrentRunSpeed = m_targetSpeed;
  }
  if (isIncreasePitch) {
    isIncreasePitch = m_currentPitch + kCloseEnough < m_targetPitch;
    m_currentPitch =
        isIncreasePitch ? std::min(m_currentPitch + pitchSpeedStep * Time::Delta(), m_targetPitch) : m_targetPitch;
    // The capped step has already sent the target pitch, so the frame that ends the ramp need not
    // send it again.
    if (isIncreasePitch) ClipSoundManager::Instance().ChangeSpeed(m_currentPitch);
  }
}

// Puts the run where a first round with three stars would end, without a ramp. Song_CurrentStar is
// added to, not set, so it matches CurrentNumStar if it was 0.
void SpeedGameController::SkipStar() {
  VelmoraGamePlay::NumTileConsumed = m_gameController.CountListTileData;
  m_gameController.CurrentNumStar = kSongStars;
  m_uiController.ProcessShowStar(true);
  GameManager::Instance().Song_CurrentStar += kSongStars;
  CurrentRunSpeed = speedNotesStar[kSongStars];
  m_currentPitch = speedTableNotes[kSongStars];
  ClipSoundManager::Instance().ChangeSpeed(m_currentPitch);
}

// Calls must come in pairs, true then false: a second true in a row would save the speed 0.
void SpeedGameController::ChangeSpeedBigNote(bool isNoteBig) {
  if (isNoteBig) oldRunSpeed = CurrentRunSpeed;
  CurrentRunSpeed = isNoteBig ? 0 : oldRunSpeed;
}

float SpeedGameController::GetCurrentPercentSong() const {
  const int stars = m_gameController.CurrentNumStar;
  if (stars >= kMostStars) return 1;
  const std::int64_t from = stars == 0 ? 0 : starRecords.at(stars - 1);
  // At least 1, as a very short chart has empty windows. With 100 tiles, one star and 50 played,
  // the share is (50 - 34) / 32 = 0.5 and the result 1.5 / 6 = 0.25.
  const std::int64_t window = std::max<std::int64_t>(starRecords.at(stars) - from, 1);
  const float share = static_cast<float>(*VelmoraGamePlay::NumTileConsumed - from) / static_cast<float>(window);
  return (static_cast<float>(stars) + share) / kMostStars;
}

}  // namespace Harlune::Velmora

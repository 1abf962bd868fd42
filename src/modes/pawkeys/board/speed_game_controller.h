#pragma once

#include <array>
#include <cstdint>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace Harlune::Velmora {

class UIMainGameController;
class VelmoraGamePlay;

// Owns the board's speed and the song's pitch, and awards the stars. Its object's parent is the board.
class SpeedGameController : public Component {
 public:
  static inline AppValue<float> CurrentRunSpeed;  // world units per second

  SpeedGameController(VelmoraGamePlay& gameController, UIMainGameController& uiController)
      : m_gameController(gameController), m_uiController(uiController) {}

  void PrepareNewGame() { Reset(); }
  void TryIncreaseSpeed();
  void LastNoteCompleted() { Spawn(*this, CompleteSongLater()); }
  void SkipStar();
  void ChangeSpeedBigNote(bool isNoteBig);
  float GetSpeedRatio() const { return m_speedRatio; }
  float GetCurrentPercentSong() const;  // over six stars

  float speedFactor = 1;                      // the board's vertical scale
  std::array<std::int64_t, 7> starRecords{};  // the counts of tiles at which each next star is due
  std::array<float, 7> speedNotesStar{};      // the speed for each count of stars; at 0 it never changes

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Reset();
  bool IsStarDue() const;
  void AwardStar();
  void AimAt(float speed, float pitch);
  Routine CompleteSongLater();
  Routine RampWhenSongIsComplete();
  void IncreaseGameSpeed(float startSpeed, float targetSpeed, float duration);
  void UpdateSpeedRatio();

  VelmoraGamePlay& m_gameController;
  UIMainGameController& m_uiController;
  float tileLengthInUnit = 4.8f;
  float baseRunSpeed = 0.75f;
  float maxRunSpeed = 3;
  float oldRunSpeed = 0;
  float m_speedRatio = 1;
  bool isCompletedSong = false;

  float m_targetSpeed = 10;
  float speedStep = 0.2f;  // per second
  bool isIncreasingSpeed = false;
  float m_currentPitch = 1, m_targetPitch = 1;
  float pitchSpeedStep = 0;  // per second
  bool isIncreasePitch = false;
};

}  // namespace Harlune::Velmora

#pragma once

#include "shell/startup/start_up_sequence.h"

namespace Harlune {

// The other way to start the game: without a bar, and on the first run straight into the first song.
class HL_GameInitializer : public StartUpSequence {
 public:
  static constexpr float TIME_WAITING = 6.8f;

  HL_GameInitializer() : StartUpSequence(TIME_WAITING) {}

 private:
  void OnStart() override;
  Routine IEWaitToStartGame();
  Routine StartGame();
  Routine LoadMenuHome();
  Routine StartFirstGame();
};

}  // namespace Harlune

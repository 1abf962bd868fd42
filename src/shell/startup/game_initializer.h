#pragma once

#include "shell/loading_bar.h"
#include "shell/startup/start_up_sequence.h"

namespace Harlune::Purrloop {

// Starts the game behind the splash scene's bar, and opens the home menu.
class GameInitializer : public StartUpSequence {
 public:
  static constexpr float TIME_WAITING = 10;

  explicit GameInitializer(LoadingBar bar)
      : StartUpSequence(TIME_WAITING), m_loadingBar(bar.fill), m_txtLoadingPercent(bar.label) {}

  void UpdateLoadingPercent(float percent) override;

 private:
  void OnStart() override;
  Routine IEWaitToStartGame();
  Routine StartGame();

  Image& m_loadingBar;
  Text& m_txtLoadingPercent;
};

}  // namespace Harlune::Purrloop

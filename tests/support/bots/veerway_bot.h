#pragma once

#include "modes/veerway/vey_battle_controller.h"
#include "support/player.h"

namespace support {

// Plays the band battle by touches.
class VeerwayBot {
 public:
  struct Tapping {
    double perSecond = 6;
    double unevenness = 0.25;  // each gap is off by up to this share
    double reaction = 0.4;     // seconds before the first tap
    unsigned seed = 1;
  };
  struct Outcome {
    bool won = false;
    double seconds = 0;  // until the bar reached its end
  };

  explicit VeerwayBot(TestApp& app) : m_app(app) {}

  // From the launch or the home menu to the first turn's options.
  void Enter(int phase);
  void OpenPhaseList();
  // Until both can be chosen.
  void WaitForOptions();
  // A side is "Left" or "Right".
  static std::string Offered(const std::string& side);
  static bool IsLocked(const std::string& side) { return TestApp::Find(side + "/Locked") != nullptr; }
  // Watches the video if the side is locked, and returns when the instrument has landed.
  void Choose(const std::string& side);
  // Takes a free side in every remaining turn, until the Battle button can be pressed.
  void ChooseBand();
  void StartBattle();
  // Taps until the battle is decided, `seconds` have passed or `stop`, asked in every frame, says so.
  Outcome Fight(const Tapping& tapping, double seconds = 120, const std::function<bool()>& stop = nullptr);
  // Until the end popup shows all of its buttons.
  void WaitForEnd();

  static Harlune::Veerway::Vey_BattleController& Bar();

 private:
  TestApp& m_app;
};

}  // namespace support

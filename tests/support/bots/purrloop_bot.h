#pragma once

#include "support/player.h"

namespace support {

// Plays the beat-box mode by touch. Cats are numbered 1 to 7 and combos 1 to 3; instruments go by name.
class PurrloopBot {
 public:
  explicit PurrloopBot(TestApp& app) : m_app(app) {}

  // From the home menu, or from the start-up that leads to it.
  void Enter(int phase);
  void WaitForStage();
  void FinishTutorial();  // leaves the stage empty

  static Object& Cat(int cat) { return TestApp::Get("Cats/Cat " + std::to_string(cat)); }
  static Object& Tile(const std::string& instrument) { return TestApp::Get(instrument + " tile"); }
  static bool IsLocked(const std::string& instrument) { return TestApp::Find(instrument + " tile/Locked"); }
  // Empty for a sleeping cat.
  static std::string InstrumentOf(int cat);

  // These throw when the game does not follow.
  void Drop(const std::string& instrument, int cat);
  void Unlock(const std::string& instrument);
  // "Mute", "Solo" or "Remove", on the cat's control bar.
  void Press(int cat, const std::string& button);
  // Clears the stage and fills it with the combo, unlocking what it needs.
  void PlayCombo(int combo);
  void WaitForWrap();

 private:
  TestApp& m_app;
};

}  // namespace support

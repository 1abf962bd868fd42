#pragma once

#include "support/player.h"

namespace support {

// Plays Whiskspin by what it sees on the screen. What cannot be done throws.
class DJBot {
 public:
  explicit DJBot(TestApp& app) : m_app(app) {}

  void Enter();  // from the launch or the home menu, up to the start screen
  // From the start screen or the result, by way of the list; a locked mix costs a video.
  void Choose(const std::string& mix);
  void WaitForStartScreen();  // of a scene that is on its way in
  void Start();               // to the end of the count-down

  static std::vector<std::string> OpenPads();  // the instruments whose touch window shows
  std::string WaitForWindow();
  // Lands in the next frame; the finger lifts in the one after.
  void Touch(const std::string& instrument);
  void Mix(int count);  // touches the next windows, each after a moment's reaction
  void PlayToResult();
  void Miss();  // lets the next window pass, up to the continue offer
  void DeclineToContinue();
  void WaitForResultButtons();

  static std::string Rating(const std::string& instrument);  // "perfect", "great", "miss" or empty
  static int WonStars(const std::string& parent);

  double reaction = 0.3;  // seconds

 private:
  TestApp& m_app;
};

}  // namespace support

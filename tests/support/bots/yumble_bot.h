#pragma once

#include "modes/yumble/game_controller.h"
#include "support/player.h"

namespace support {

// Plays Yumble with one finger, no faster than a hand, and only once it has had time to see the next food.
class YumbleBot {
 public:
  static constexpr float kHandSpeed = 1.2f;  // screen widths per second
  static constexpr double kReaction = 0.06;  // seconds from one group's end to the move toward the next

  explicit YumbleBot(TestApp& app) : m_app(app) {}

  static Harlune::Yumble::GameController& Game();
  static Object& Cat() { return TestApp::Get("Player"); }

  void Enter();         // from the launch or the home menu, up to the start button
  void WaitForStart();  // of a scene that is on its way in
  void Start();         // the start button, and the finger down
  void Lift();
  // One frame of steering the cat toward a world x.
  void SteerTo(float x);
  // Eats until `done`. False when the run stops, or `seconds` pass, first.
  bool PlayUntil(const std::function<bool()>& done, double seconds = 120);
  bool PlayToEnd();  // true once the result shows after the last food
  void Miss();       // keeps away from the food until the run stops

 private:
  TestApp& m_app;
  Vec2 m_finger{0};
  bool m_isDown = false;
};

}  // namespace support

/*
 * Steers the cat by moving one held finger, a frame at a time. Start puts the finger down, SteerTo
 * moves it by a limited step, and PlayUntil and Miss choose the x to steer to from the parent of
 * the game's first tile. Lift ends the touch, so Start has to come before any steering.
 */
#include "support/bots/yumble_bot.h"

#include "core/game_manager.h"
#include "engine/host/time.h"
#include "engine/render/camera.h"
#include "shell/scene_id.h"

namespace support {

using Harlune::Yumble::GameController;
using enum GameController::GameState;

GameController& YumbleBot::Game() { return *Handle<GameController>(FindFirst<GameController>()); }

void YumbleBot::Enter() {
  m_app.ChooseAtHome("Yumble");
  WaitForStart();
}

void YumbleBot::WaitForStart() {
  m_app.WaitForScene(Harlune::SceneID::LoadingScene);
  m_app.WaitForScene(Harlune::SceneID::YumbleMainGame);
  m_app.Step(0.4);
}

void YumbleBot::Start() {
  Lift();
  m_app.Step(0.35);
  m_app.Tap("Start");
  // Under the cat, so that the finger has room for the whole track.
  m_finger = {Lerp(Screen::Size().x / 2, Headless::PlaceOf(Cat().WorldPosition()).x, 0.6f), Screen::Size().y * 0.9f};
  m_app.Down(0, m_finger);
  m_isDown = true;
  m_app.Frame();
}

void YumbleBot::Lift() {
  if (std::exchange(m_isDown, false)) m_app.Up(0);
  m_app.Frame();
}

void YumbleBot::SteerTo(float x) {
  const float pixelsPerUnit = Screen::Size().x / Camera::Main().View().Size().x;
  // World distance becomes finger travel: 2 units at 100 pixels per unit and a factor of 2 ask for
  // 100 pixels.
  const float wanted = (x - Cat().WorldPosition().x) * pixelsPerUnit /
                       Harlune::GameManager::Instance().RemoteConfigData().Yumble_MoveFactor;
  const float reach = kHandSpeed * Screen::Size().x * Time::RealDelta();
  m_finger.x += std::clamp(wanted, -reach, reach);
  m_app.Move(0, m_finger);
  m_app.Frame();
}

bool YumbleBot::PlayUntil(const std::function<bool()>& done, double seconds) {
  const GameController& game = Game();
  const Object* group = nullptr;
  double seenAt = 0;
  float target = Cat().WorldPosition().x;
  for (const double end = Time::Now() + seconds; !done(); SteerTo(target)) {
    if (game.CurrentState() != Playing || Time::Now() > end) return false;
    const Object* next = game.FirstTile()->Parent();
    if (std::exchange(group, next) != next) seenAt = Time::Now();
    // Until the reaction time has passed, the cat keeps to the old target.
    if (Time::Now() - seenAt >= kReaction) target = group->WorldPosition().x;
  }
  return true;
}

bool YumbleBot::PlayToEnd() {
  // The loop asks this before it reads the first tile's parent, so running out of tiles ends it
  // before a null is used.
  if (!PlayUntil([&game = Game()] { return !game.FirstTile(); })) return false;
  Lift();
  m_app.WaitFor("UI_PopUp_YBResult", 4);
  return true;
}

void YumbleBot::Miss() {
  const GameController& game = Game();
  while (game.CurrentState() == Playing) {
    const float food = game.FirstTile()->Parent()->WorldPosition().x;
    // Food at 1.5 sends the cat to 0; food at 0.5 sends a cat at -0.3 to -2.2.
    SteerTo(std::abs(food) > 1 ? 0 : std::copysign(2.2f, Cat().WorldPosition().x));
  }
  Lift();
}

}  // namespace support

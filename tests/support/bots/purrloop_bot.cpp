/*
 * Plays the beat-box stage by dragging instrument tiles onto cats and tapping their control bars.
 * Drop() and Unlock() check the outcome at once and throw, so FinishTutorial() and PlayCombo(),
 * which build on them, stop at the step that failed. Cats and combos are numbered from 1, while
 * the game's lists start at 0.
 */
#include "support/bots/purrloop_bot.h"

#include "core/game_manager.h"
#include "modes/purrloop/cat_controller.h"
#include "shell/scene_id.h"
#include "support/videos.h"

namespace support {

using namespace Harlune;

void PurrloopBot::Enter(int phase) {
  m_app.ChooseAtHome("Phase " + std::to_string(phase));
  WaitForStage();
}

void PurrloopBot::WaitForStage() {
  m_app.WaitForScene(SceneID::MainGame);
  m_app.Step(0.1);
}

void PurrloopBot::FinishTutorial() {
  // Cat 1 gets the phase's first instrument and cat 2 its second.
  for (const int cat : {1, 2}) Drop(GameManager::Instance().CurrentPhase()->instruments.at(cat - 1).name, cat);
  m_app.Tap("Combo 1");
  m_app.Tap("Reset");
}

std::string PurrloopBot::InstrumentOf(int cat) {
  const Purrloop::InstrumentData* data = Cat(cat).Get<Purrloop::CatController>()->InstrumentData();
  return data ? data->name : "";
}

void PurrloopBot::Drop(const std::string& instrument, int cat) {
  m_app.Drag(TestApp::CenterOf(Tile(instrument)), TestApp::CenterOf(Cat(cat)), 0.15);
  if (InstrumentOf(cat) != instrument) throw std::runtime_error(Cat(cat).name + " did not take the " + instrument);
}

void PurrloopBot::Unlock(const std::string& instrument) {
  m_app.Tap(Tile(instrument));
  WatchVideo(m_app);
  if (IsLocked(instrument)) throw std::runtime_error(instrument + " is still locked");
}

void PurrloopBot::Press(int cat, const std::string& button) {
  const std::string path = Cat(cat).name + "/" + button;
  // If the button already shows, the cat's bar is open and is used as it is.
  if (!TestApp::Find(path)) {
    // A tap on the sky first: another cat's bar may lie over this one.
    m_app.TapAt(Screen::Size() * Vec2(0.5f, 0.25f));
    m_app.Tap(Cat(cat));
    m_app.Step(0.2);
  }
  m_app.Tap(path);
}

void PurrloopBot::PlayCombo(int combo) {
  const auto& instruments = GameManager::Instance().CurrentPhase()->allCombo.values.at(combo - 1).instruments;
  m_app.Tap("Reset");
  // The combo's order decides the places: its first instrument goes to cat 1, the next to cat 2. A
  // locked one is unlocked before its tile is dragged.
  for (int cat = 1; const std::string& instrument : instruments) {
    if (IsLocked(instrument)) Unlock(instrument);
    Drop(instrument, cat++);
  }
}

void PurrloopBot::WaitForWrap() {
  float last = GameManager::RefreshTimer;
  // The timer rises until the loop restarts, so a value below the previous frame's marks the wrap,
  // as when 7.9 is followed by 0.1. The exchange stores the current value for the next comparison.
  const auto wrapped = [&] { return *GameManager::RefreshTimer < std::exchange(last, *GameManager::RefreshTimer); };
  // A wrap has to come within one length of the music; the extra second is slack.
  if (!m_app.StepUntil(wrapped, GameManager::MusicLength + 1)) throw std::runtime_error("the loop did not wrap");
}

}  // namespace support

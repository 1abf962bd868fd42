/*
 * Turns the steps of a Whiskspin round into taps and waits on the shared TestApp. A round goes
 * from Enter() or Choose() to the start screen, then through Start() and Mix() or PlayToResult()
 * to the result. The bot reads open windows, ratings and stars from the scene's objects, and its
 * waits let popups settle before the next tap.
 */
#include "support/bots/dj_bot.h"

#include "modes/whiskspin/dj_music_manager.h"
#include "shell/scene_id.h"
#include "support/videos.h"

namespace support {

using namespace Harlune::Whiskspin;

void DJBot::Enter() {
  m_app.ChooseAtHome("Whiskspin");
  WaitForStartScreen();
}

void DJBot::Choose(const std::string& mix) {
  m_app.Tap("Mixes");
  m_app.Step(0.4);
  const std::string row = "UI_PopUp_ListMusicWhiskspin/" + mix;
  // Read before the tap, since it decides both which button to press and whether a video follows.
  const bool isLocked = TestApp::Find(row + "/Unlock");
  m_app.Tap(row + (isLocked ? "/Unlock" : "/Play"));
  if (isLocked) WatchVideo(m_app);
  WaitForStartScreen();
}

void DJBot::WaitForStartScreen() {
  m_app.WaitForScene(Harlune::SceneID::LoadingScene);
  m_app.WaitFor("Start screen");
}

void DJBot::Start() {
  m_app.Tap("Start");
  if (!m_app.StepUntil([] { return *DJMusicManager::State == WhiskspinState::Playing; }, 5)) {
    throw std::runtime_error("the count-down does not end");
  }
}

std::vector<std::string> DJBot::OpenPads() {
  std::vector<std::string> names;
  for (const Object* cell : TestApp::Get("Instruments").Children()) {
    // Children without a "Window" are passed over, and one with a hidden window is not open.
    if (const Object* window = cell->Find("Window"); window && window->IsActive()) names.push_back(cell->name);
  }
  return names;
}

std::string DJBot::WaitForWindow() {
  if (!m_app.StepUntil([] { return !OpenPads().empty(); })) throw std::runtime_error("no touch window opens");
  return OpenPads().front();
}

void DJBot::Touch(const std::string& instrument) { m_app.Tap("Instruments/" + instrument + "/Pad"); }

void DJBot::Mix(int count) {
  for (int i = 0; i < count; ++i) {
    // Judged before waiting: a window that is already open belongs to a group and costs a third of
    // the reaction, 0.1 instead of 0.3 seconds.
    const double wait = OpenPads().empty() ? reaction : reaction / 3;  // a group is seen at a glance
    const std::string instrument = WaitForWindow();
    m_app.Step(wait);
    Touch(instrument);
  }
}

void DJBot::PlayToResult() {
  // Counts the instruments not yet touched, so it also finishes a round that Mix() has begun.
  Mix(static_cast<int>(
      std::ranges::count_if(FindAll<InstrumentController>(), std::not_fn(&InstrumentController::IsTouched))));
  WaitForResultButtons();
}

void DJBot::Miss() {
  m_app.WaitFor("UI_PopUp_Continue");
  m_app.Step(0.4);
}

void DJBot::DeclineToContinue() {
  m_app.WaitFor("No thanks", 4);
  m_app.Step(0.4);
  m_app.Tap("No thanks");
  WaitForResultButtons();
}

void DJBot::WaitForResultButtons() {
  m_app.WaitFor("UI_PopUp_Result");
  m_app.Step(1.6);
}

std::string DJBot::Rating(const std::string& instrument) {
  const Object* word = TestApp::Find("Cats/" + instrument + "/Word");
  // A missing word gives an empty rating. Without a slash, rfind returns npos, and adding 1 wraps
  // to 0, so the whole name is kept.
  const std::string sprite = word ? word->Get<SpriteRenderer>()->sprite->name : "";
  return sprite.substr(sprite.rfind('/') + 1);
}

int DJBot::WonStars(const std::string& parent) {
  int won = 0;
  // The double negation makes each found star count as 1.
  for (const char* star : {"/Star 1/star", "/Star 2/star", "/Star 3/star"}) won += !!TestApp::Find(parent + star);
  return won;
}

}  // namespace support

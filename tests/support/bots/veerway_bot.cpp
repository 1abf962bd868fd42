/*
 * Takes Veerway from the phase list through the choice of a band to the battle. Choose() picks one
 * of two offered sides, ChooseBand() repeats that until the "Battle" button appears, and Fight()
 * taps in a scripted rhythm while it steps the app. The waits between them matter, because options
 * appear in pairs and cannot be chosen at once.
 */
#include "support/bots/veerway_bot.h"

#include <random>

#include "engine/host/time.h"
#include "modes/veerway/stage/vey_instrument_controller.h"
#include "support/videos.h"

namespace support {
namespace {

using namespace Harlune;
using Option = Veerway::Vey_InstrumentController;

// Both sides have to be ready; a single one means that the pair is still on its way in.
bool AreOptionsReady() { return std::ranges::count_if(FindAll<Option>(), &Option::CanBeChosen) == 2; }

}  // namespace

void VeerwayBot::OpenPhaseList() {
  m_app.ChooseAtHome("Veerway");
  m_app.Step(0.5);
}

void VeerwayBot::Enter(int phase) {
  if (!TestApp::Find("UI_PopUp_VeyListPhase")) OpenPhaseList();
  m_app.Tap("UI_PopUp_VeyListPhase/Phase " + std::to_string(phase));
  WaitForOptions();
}

void VeerwayBot::WaitForOptions() {
  if (!m_app.StepUntil(AreOptionsReady)) throw std::runtime_error("no options are offered");
}

std::string VeerwayBot::Offered(const std::string& side) { return TestApp::Get(side).Get<Option>()->Data()->name; }

void VeerwayBot::Choose(const std::string& side) {
  WaitForOptions();
  // Read before the tap, as the chosen side has to be gone from the scene afterwards.
  const bool locked = IsLocked(side);
  m_app.Tap(side);
  if (locked) WatchVideo(m_app);
  if (TestApp::Find(side)) throw std::runtime_error(side + " was not taken");
  m_app.StepUntil([] { return TestApp::Find("Left") || TestApp::Find("Battle"); });
}

void VeerwayBot::ChooseBand() {
  while (!TestApp::Find("Battle")) {
    WaitForOptions();
    // Avoids the video where it can: a locked left side means taking the right one, whatever that
    // costs.
    Choose(IsLocked("Left") ? "Right" : "Left");
  }
  m_app.Step(0.5);
}

void VeerwayBot::StartBattle() {
  ChooseBand();
  m_app.Tap("Battle");
}

Veerway::Vey_BattleController& VeerwayBot::Bar() { return *Handle(FindFirst<Veerway::Vey_BattleController>(true)); }

VeerwayBot::Outcome VeerwayBot::Fight(const Tapping& tapping, double seconds, const std::function<bool()>& stop) {
  std::mt19937 random(tapping.seed);
  // Scales the time between taps: at 5 taps a second and an unevenness of 0.2, the gaps run from
  // 0.16 to 0.24 seconds. The fixed seed makes a fight repeatable.
  std::uniform_real_distribution<double> gap(1 - tapping.unevenness, 1 + tapping.unevenness);
  const Veerway::Vey_BattleController& bar = Bar();
  const Vec2 button = TestApp::CenterOf(TestApp::Get("Tap"));
  const double start = Time::Now();
  double nextTap = start + tapping.reaction;
  while (bar.IsBattling() && Time::Now() < start + seconds && !(stop && stop())) {
    // A rate of 0 leaves the player idle and keeps the division below from being reached.
    if (tapping.perSecond > 0 && Time::Now() >= nextTap) {
      m_app.Down(0, button);
      m_app.Up(0);
      // Counts on from the planned time, not from now, so waiting for the next frame does not slow
      // the average rate.
      nextTap += gap(random) / tapping.perSecond;
    }
    m_app.Frame();
  }
  // Won means that the battle has ended with the bar more than half full; running out of time or
  // being stopped does not count.
  return {!bar.IsBattling() && bar.Fill() > 0.5f, Time::Now() - start};
}

void VeerwayBot::WaitForEnd() {
  m_app.WaitFor("Next battle");
  m_app.Step(0.5);
}

}  // namespace support

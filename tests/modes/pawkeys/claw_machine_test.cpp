/*
 * Drives the claw machine without the rest of the game and checks that the prize it returns
 * matches the egg shown, and that its steps keep real time. Init takes the action to run at the
 * reward, ClickGet picks the prize and starts the shuffle, and ResetAllStates comes before each
 * new round.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/host/time.h"
#include "modes/pawkeys/claw_machine/claw_machine_view.h"
#include "support/player.h"

namespace Harlune::Pawkeys::UI {
namespace {

TEST(ClawMachine, TheEggWonIsTheOneInTheClaw) {
  support::TestApp app;
  ClawMachine& machine = BuildClawMachine(Scenes::Root());
  machine.Init(nullptr);
  std::set<std::pair<std::string, std::string>> prizes;
  std::set<std::string> looks;
  for (int round = 0; round < 100; ++round) {
    machine.ResetAllStates();
    prizes.emplace(machine.ClickGet(), machine.hookAnim.Skin());
    prizes.emplace(machine.ClickGet(), machine.hookAnim.Skin());
    looks.insert({machine.shuffleAnim.Skin(), machine.hookAnim.Animation()});
  }
  app.Step(5);
  // Equality asks for both directions: no pair beyond these five, and each of them drawn at least
  // once in the 100 rounds.
  EXPECT_EQ(prizes, (decltype(prizes){{"xanhcay", "hook-egg-g"},
                                      {"hong", "hook-egg-p"},
                                      {"do", "hook-egg-r"},
                                      {"tim", "hook-egg-v"},
                                      {"vang", "hook-egg-y"}}));
  EXPECT_EQ(looks, (decltype(looks){"shuffle-1", "shuffle-2", "shuffle-3", "shuffle-4", "hook", "hook2", "hook3"}));
  EXPECT_TRUE(Log::Errors().empty());
}

TEST(ClawMachine, ShufflesThenGrabsThenRewardsWhateverTheTimeScale) {
  support::TestApp app;
  ClawMachine& machine = BuildClawMachine(Scenes::Root());
  int rewards = 0;
  machine.Init([&] { ++rewards; });
  app.Step(1);
  EXPECT_EQ(machine.shuffleAnim.TrackTime(), 0);

  machine.ClickGet();
  app.Step(machine.shuffleDuration - 0.1);
  EXPECT_GT(machine.shuffleAnim.TrackTime(), 1);
  EXPECT_EQ(machine.hookAnim.TrackTime(), 0);
  Time::SetScale(0.5f);
  // This ends 0.1 s before the reward is due, and the 0.2 s below pass it by 0.1 s. A grab that
  // followed the halved time scale would last twice as long and give no reward by then.
  app.Step(machine.hookDuration);
  EXPECT_GT(machine.hookAnim.TrackTime(), 1);
  EXPECT_EQ(rewards, 0);
  app.Step(0.2);
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace Harlune::Pawkeys::UI

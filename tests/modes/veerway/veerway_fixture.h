#pragma once

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/host/time.h"
#include "support/assets.h"
#include "support/bots/veerway_bot.h"

namespace support {

using namespace Harlune;
using namespace Harlune::Veerway;

// The real game, with a bot. A test fails on any logged error unless it expects one.
class VeerwayTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(app && !Log::Errors().empty(), expectsErrors); }

  // Launches the game with those changes to the mode's configuration and goes to the first turn.
  void Enter(int phase, const std::string& tuning = "{}", HeadlessOptions options = {});
  void Launch(const Action& prepare, HeadlessOptions options = {});
  void EnterBattle(const std::string& tuning = "{}") {
    Enter(1, tuning);
    bot->StartBattle();
  }

  std::optional<Player> app;
  std::optional<VeerwayBot> bot;
  bool expectsErrors = false;
};

}  // namespace support

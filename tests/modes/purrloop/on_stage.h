#pragma once

#include <gmock/gmock.h>

#include "core/hl_player_prefs_define.h"
#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "modes/purrloop/cat_controller.h"
#include "support/bots/purrloop_bot.h"

namespace support {

// A player on the stage of a phase who has been through the tutorial.
struct OnStage : Player, PurrloopBot {
  explicit OnStage(int phase = 1, HeadlessOptions options = {}, const Action& prepare = nullptr)
      : Player(std::move(options), prepare), PurrloopBot(static_cast<Player&>(*this)) {
    Harlune::HLPlayerPrefsDefine::SetPLIsCompletedTut(true);
    Enter(phase);
  }
  ~OnStage() { EXPECT_EQ(Log::Errors(), expectedErrors); }

  // The one that is shown: the dance, or the resting cat.
  static Skeleton& Figure(int cat) { return *Cat(cat).GetAll<Skeleton>().at(0); }
  static bool IsGrey(int cat) { return Figure(cat).color.r < 1; }

  std::vector<std::string> expectedErrors;
};

}  // namespace support

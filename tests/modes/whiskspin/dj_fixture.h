/*
 * Gives the tests of this mode a new app with a bot, replacements for the first mix's timeline and
 * short ways to read the run's state. Launch opens the app and goes on to the start screen,
 * whereas Open stops before the mode is entered, for content with which that screen is not
 * reached. Changes to content belong in the prepare action, which runs during the launch.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "core/hl_player_prefs_define.h"
#include "engine/base/log.h"
#include "engine/storage/resources.h"
#include "modes/whiskspin/dj_music_manager.h"
#include "support/bots/dj_bot.h"
#include "support/listening.h"

namespace support {

using namespace Harlune;
using namespace Harlune::Whiskspin;
using enum WhiskspinState;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr char kFirstTimeline[] = "Whiskspin/MusicData/Phase 1/Music 1.json";

class DJTest : public testing::Test {
 protected:
  // Up to the start screen of the mix played last.
  void Launch(const Action& prepare = nullptr, HeadlessOptions options = {}) {
    Open(prepare, std::move(options));
    bot->Enter();
  }
  void Open(const Action& prepare, HeadlessOptions options = {}) {
    app.reset();
    app.emplace(std::move(options), [&] {
      // Done before prepare, so that a test's own action has the last word.
      if (!withTutorial) HLPlayerPrefsDefine::SetDJIsCompletedTut(true);
      if (prepare) prepare();
    });
    bot.emplace(*app);
  }
  void TearDown() override {
    if (!expectsErrors) {
      EXPECT_THAT(Log::Errors(), IsEmpty());
    }
  }

  // Gives the first mix other groups, as JSON.
  static Action WithTimeline(const std::string& groups, int offsetTimelineEnd = 36) {
    // The groups are copied into the action, since it runs after this call has returned.
    return [=] {
      Resources::Override(kFirstTimeline, R"({"unitLoop": 8, "offsetTimelineEnd": )" +
                                              std::to_string(offsetTimelineEnd) + R"(, "timelines": )" + groups + "}");
    };
  }
  // The first mix, cut down to a run of a few seconds.
  static Action ShortMix() { return WithTimeline(R"([{"instruments": [{"name": "Drums"}]}])", 40); }

  static WhiskspinState State() { return DJMusicManager::State; }
  static float Clock() { return DJMusicManager::MusicTimer; }
  static std::string CurrentMix() { return GameManager::Instance().CurrentMusicDJ()->MusicName; }
  static bool Shows(const std::string& name) { return TestApp::Find(name) != nullptr; }
  static Skeleton& CatOf(const std::string& name) { return *TestApp::Get("Cats/" + name + "/" + name).Get<Skeleton>(); }

  // Read during the launch, so it must be set before Open or Launch.
  bool withTutorial = false;
  bool expectsErrors = false;  // by the last app
  std::optional<Player> app;
  std::optional<DJBot> bot;
};

}  // namespace support

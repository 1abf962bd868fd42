/*
 * Starts the game, lets a bot enter the yumble mode and gives tests a view into the running scene.
 * A test calls Open or OpenChart first, because the static helpers look up objects that exist once
 * the scene is there. From then on it plays through bot and reads the state through the helpers,
 * while sounds gathers the paths of the clips that are played. TearDown then checks the log.
 */
#pragma once

#include <gtest/gtest.h>

#include "audio/clip_sound_manager.h"
#include "core/game_manager.h"
#include "engine/audio/sound_events.h"
#include "engine/base/log.h"
#include "engine/storage/resources.h"
#include "engine/ui/slider.h"
#include "modes/yumble/cat_anim.h"
#include "support/bots/yumble_bot.h"

namespace Harlune::Yumble {

using support::YumbleBot;
using enum GameController::GameState;

// The real game, entered from the home menu.
class YumbleTest : public testing::Test {
 protected:
  static constexpr float kTile = 0.25f;  // seconds; the board then moves 8 units a second

  struct Note {
    float start;  // seconds
    float tiles = 1;
  };

  // Each note becomes one event that ends tiles * kTile after its start: {1, 2} is written with
  // StartTime 1.000000 and EndTime 1.500000. DurationNote has to stay equal to kTile, or the tile
  // counts no longer match the chart.
  static std::string Chart(const std::vector<Note>& notes) {
    std::string events;
    for (const auto& [start, tiles] : notes) {
      events += std::string(events.empty() ? "" : ",") + R"({"StartTime":)" + std::to_string(start) + R"(,"EndTime":)" +
                std::to_string(start + tiles * kTile) + "}";
    }
    return R"({"DurationNote":0.25,"eventList":[)" + events + "]}";
  }

  void Open(const HeadlessOptions& options = {}, const Action& prepare = nullptr) {
    app.emplace(options, prepare);
    SoundEvents::Played().Connect(listener, [this](const std::string& path) { sounds.push_back(path); });
    bot.emplace(*app).Enter();
    // Drops what was heard on the way in, so that a test counts from the start of its own play.
    sounds.clear();
  }
  // With that chart for the first song.
  void OpenChart(const std::optional<std::string>& chart, const Action& prepare = nullptr) {
    Open({}, [&] {
      Resources::Override("YumbleMusic/frere_jacques.json", chart);
      if (prepare) prepare();
    });
  }
  void TearDown() override {
    if (!expectsErrors) {
      EXPECT_EQ(Log::Errors(), std::vector<std::string>());
    }
  }

  static GameController& Game() { return YumbleBot::Game(); }
  static NoteManager& Notes() { return *FindFirst<NoteManager>(); }
  static const AudioSource& Song() { return ClipSoundManager::Instance().Audio(); }
  static Vec3 Mouth() { return FindFirst<CatAnim>()->MouthPosition(); }
  static std::string Pose() { return FindFirst<CatAnim>()->GetObject().Get<Skeleton>()->Animation(); }
  static float Progress() { return FindFirst<Slider>()->Value(); }
  // Seconds by which the song is ahead of the chart time that is at the mouth.
  static double Lead() {
    const Object& tile = *Game().FirstTile();
    const double speed = GameController::TILE_UNIT / GameManager::Instance().CurrentSongMusicData.DurationNote;
    // The tile's height above the mouth, divided by the speed, is the time it still needs to get
    // there. At 8 units a second, a tile that starts at 2 s and hangs 4 units above the mouth puts
    // chart time 1.5 at the mouth; a song at 1.6 s then leads by 0.1.
    return Song().Time() - tile.Get<TileController>()->StartTime() +
           (tile.Parent()->WorldPosition().y - Mouth().y) / speed;
  }

  Owner listener;
  std::vector<std::string> sounds;
  std::optional<support::Player> app;
  bool expectsErrors = false;  // by the last app
  // Declared after app, so it is destroyed before the app that it was built on.
  std::optional<YumbleBot> bot;
};

}  // namespace Harlune::Yumble

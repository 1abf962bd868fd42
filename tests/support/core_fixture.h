#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <future>

#include "analytics/firebase_manager.h"
#include "analytics/tracking_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/hl_game_config.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "services/analytics/local_analytics.h"
#include "support/logged_events.h"
#include "support/player.h"

namespace support {

using namespace Harlune;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes which of the given ids are posted on the event bus, in order.
template <class Id>
struct Posts : Owner {
  explicit Posts(std::initializer_list<Id> ids) {
    for (const Id& id : ids) RegisterListener(*this, id, [this, id](const EventParam&) { seen.push_back(id); });
  }
  std::vector<Id> Take() { return std::exchange(seen, {}); }

  std::vector<Id> seen;
};

// As LoggedLines gives an event with one value.
inline std::string LineWithId(const std::string& event, const std::string& id) {
  return event + R"( {"id":")" + id + R"("})";
}

// An app without the game's scenes, which can be quit and started again on the same data folder.
class CoreFixture : public testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void Restart(std::chrono::hours later = {}) {
    app.reset();
    options.dataFolder = folder / "data";
    options.date += later;
    app.emplace(options);
    for (int scene = 0; scene < 8; ++scene) Scenes::Register(scene, {"Empty", [](Object&) {}});
  }

  // From here on, events are logged at once; the earlier ones are forgotten.
  void StartAnalytics() {
    TrackingManager::Instance();
    FirebaseManager::Instance().Initialize();
    ASSERT_TRUE(app->StepUntil([] { return FirebaseManager::Instance().IsLoadRemoteCompleted; }));
    DataFolder::Remove(services::LocalAnalytics::kFile);
  }
  // Listens for the next third of a second.
  bool IsAudible() {
    app->Frame();
    app->recorded.clear();
    app->recording = true;
    app->Step(0.33);
    app->recording = false;
    return std::ranges::any_of(app->recorded, [](float sample) { return std::abs(sample) > 0.005f; });
  }
  void FinishDownloads() {
    ASSERT_TRUE(app->StepUntil([] { return Http::PendingCount() == 0; }, 60));
    app->Frame();
  }
  static std::string Saved(const std::string& file) {
    return HLGameConfig::SaveSetting().Load(file, kSaveKey).value_or("");
  }
  static void Save(const std::string& file, const std::string& text) {
    ASSERT_FALSE(HLGameConfig::SaveSetting().Save(file, kSaveKey, text));
  }
  // Every write of the file fails while a folder has the name of its temporary copy.
  void BlockWrites(const std::string& file, bool blocked = true) const {
    const std::string obstacle = options.dataFolder + "/" + file + ".tmp";
    blocked ? std::filesystem::create_directories(obstacle) : std::filesystem::remove(obstacle);
  }
  // Whether `call` has the main thread wait for the writes before it, which the disk holds up here for 10 s.
  static bool WaitsForTheDisk(const Action& call) {
    Platform::Get().isRealTime = true;
    std::promise<void> release;
    bool waited = false;
    DataFolder::RunInBackground([&, released = release.get_future().share()] {
      waited = released.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
    });
    call();
    release.set_value();
    DataFolder::FinishWrites();
    Platform::Get().isRealTime = false;
    return waited;
  }
  // Spoils a save file in each way in turn and runs `check` on a newly started app. Without `wrongTyped`, a record
  // with a field of the wrong type is not among the damages.
  void ForEachDamage(const std::string& file, const std::string& goodText, const std::string& wrongTyped,
                     const Action& check) {
    const auto encrypted = [](const std::string& text) {
      return HLGameConfig::SaveSetting().WithValue("", kSaveKey, text);
    };
    const std::pair<const char*, std::string> damages[] = {
        {"empty", ""},
        {"truncated", encrypted(goodText).substr(0, 40)},
        {"random", std::string("\x9c\0\xff\x13{\x80 noise", 12)},
        {"another password", SaveStore("another").WithValue("", kSaveKey, goodText)},
        {"another key", HLGameConfig::SaveSetting().WithValue("", "Other", goodText)},
        {"half a text", encrypted(goodText.substr(0, goodText.size() / 2))},
        {"no record", encrypted("[1]")},
        {"past its size limit", encrypted(goodText + std::string(9 << 20, ' '))},
        {"wrong type", encrypted(wrongTyped)},
    };
    for (const auto& [name, bytes] : damages) {
      if (name == std::string("wrong type") && wrongTyped.empty()) continue;
      SCOPED_TRACE(name);
      Restart();
      ASSERT_FALSE(DataFolder::Write(file, bytes));
      check();
    }
  }

  TempFolder folder;
  HeadlessOptions options;
  std::optional<TestApp> app;
};

}  // namespace support

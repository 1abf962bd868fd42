#pragma once

#include <gmock/gmock.h>

#include "ads/ads_event.h"
#include "ads/ads_manager.h"
#include "ads/mediation/ads_controller.h"
#include "app/game.h"
#include "core/game_manager.h"
#include "core/profile/profile_manager.h"
#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/storage/resources.h"
#include "services/ads/local_direct_ads.h"
#include "services/ads/local_mediation.h"
#include "shell/views/pop_up_layer.h"
#include "support/logged_events.h"
#include "support/videos.h"

namespace Harlune {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// The game's managers in a bare scene with popups. Script the services, then Start.
class AdsApp : public TestApp, public Owner {
 public:
  static constexpr int kScene = 20;

  AdsApp() {
    RegisterGame();
    Scenes::Register(kScene, {"Bare", [](Object& root) { BuildPopUpLayer(root); }});
    Scenes::Load(kScene);
    WaitForScene(kScene);
    const auto note = [this](const std::string& unit) { loads[unit].push_back(Time::Now()); };
    mediation.loadRequested.Connect(*this, note);
    direct.loadRequested.Connect(*this, note);
  }
  ~AdsApp() override { EXPECT_THAT(Log::Errors(), IsEmpty()); }

  // With that built-in remote configuration; runs until both services have had time to load.
  void Start(const std::string& remoteConfig = "{}") {
    Resources::Override("RemoteConfigData.json", remoteConfig);
    GameManager::Instance().Initialize();
    ProfileManager::Instance().Initialize();
    Step(0.7);
  }

  // Whole seconds from each load of the unit to its next.
  std::vector<int> WaitsOf(const std::string& unit) {
    std::vector<int> waits;
    const std::vector<double>& times = loads[unit];
    for (std::size_t i = 1; i < times.size(); ++i)
      waits.push_back(static_cast<int>(std::lround(times[i] - times[i - 1])));
    return waits;
  }

  void LeaveAndReturn(double seconds = 1) {
    Pause();
    Frame(seconds);
    Resume();
    Step(0.1);
  }

  static AdsManager& Manager() { return AdsManager::Instance(); }
  static AdsController& Controller() { return **AdsManager::CurrentAdsController; }

  services::LocalMediation& mediation = services::LocalMediation::Get();
  services::LocalDirectAds& direct = services::LocalDirectAds::Get();
  std::map<std::string, std::vector<double>> loads;  // game times, by unit
};

}  // namespace Harlune

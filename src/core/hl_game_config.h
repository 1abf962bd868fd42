#pragma once

#include "core/singleton_component.h"
#include "engine/storage/record.h"
#include "engine/storage/save_store.h"

namespace Harlune {

struct HLDebugDataModel {
  bool IsSkipAds = false;
  bool IsAutoPlay = false;     // Pawkeys plays itself
  std::string CurrentCountry;  // replaces the detected one
  bool DisableUI = false;

  RECORD_FIELDS(IsSkipAds, IsAutoPlay, CurrentCountry, DisableUI)
};

// The resource "AppSettings".
struct AppSettings {
  int FirstSongID = 0;
  int APKVersionConfig = 0;  // the data version of this build
  bool IsWaitRemoteConfigLoaded = true;
  float TimeWaitLoadRemoteConfig = 5;  // seconds
  bool IsCheckGameConsent = false;
  std::string PathPopupGameConsent = "UI_Popup_GameConsent";
  HLDebugDataModel DebugConfig;
  std::vector<std::string> URLStorages;  // the primary base address, then its backups
  std::vector<int> ListLTVDay{0, 3};
  std::vector<double> ListLTVCheckpoint{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
  std::vector<int> D7_LevelStartCheckPoint{5, 10, 15, 20, 25, 30};
  std::vector<int> D7_AdsCheckPoint{5, 10, 15, 20, 25, 30, 40};

  std::string SavePassword;
  std::string ObjectStorageHost;  // a base address that contains it serves files by object name
  std::string URLTerm;
  std::string URLPolicy;
  std::string URLAvatar;  // the base address of profile pictures

  RECORD_FIELDS(FirstSongID, APKVersionConfig, IsWaitRemoteConfigLoaded, TimeWaitLoadRemoteConfig, IsCheckGameConsent,
                PathPopupGameConsent, DebugConfig, URLStorages, ListLTVDay, ListLTVCheckpoint, D7_LevelStartCheckPoint,
                D7_AdsCheckPoint, SavePassword, ObjectStorageHost, URLTerm, URLPolicy, URLAvatar)
};

// Every save file holds its one text under this key.
inline constexpr char kSaveKey[] = "MyData";

// The app's settings, read when it is created.
class HLGameConfig : public SingletonComponent<HLGameConfig>, public AppSettings {
 public:
  // The store of every save file: SaveSetting().Load(file, kSaveKey).
  static const SaveStore& SaveSetting();

  bool IsSkipAds() const { return IsDebugMode && DebugConfig.IsSkipAds; }
  void FixFPSIssue();
  void SetupScreen();
  void SetupDebugMode();
  // In debug mode, takes DebugConfig from its save file.
  void LoadCachedDebug();
  void SaveDebugConfig() const;

  bool IsDebugMode = false;

 private:
  void OnCreate() override;
};

}  // namespace Harlune

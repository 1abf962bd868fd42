/*
 * Reads the app's settings from their asset on creation, then applies frame rate, screen and debug
 * state. The settings come first because the shared save store is built with SavePassword from
 * them, and the debug switches are read through that store.
 */
#include "core/hl_game_config.h"

#include "core/game_data_file_path.h"
#include "engine/host/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"

namespace Harlune {

using GameDataFilePath::DEBUG_DATA;

const SaveStore& HLGameConfig::SaveSetting() {
  struct Shared {
    SaveStore store{Instance().SavePassword};
  };
  return AppState<Shared>().store;
}

void HLGameConfig::OnCreate() {
  SingletonComponent::OnCreate();
  // The base step may leave this object no longer alive; it must not go on to change the platform
  // then.
  if (!IsAlive()) return;
  static_cast<AppSettings&>(*this) = LoadAsset<AppSettings>(GameDataFilePath::APP_SETTINGS).value_or(AppSettings());
  FixFPSIssue();
  SetupScreen();
  SetupDebugMode();
  LoadCachedDebug();
}

void HLGameConfig::FixFPSIssue() {
  Platform& platform = Platform::Get();
  platform.verticalSync = false;
  // At least 60: a 50 Hz display gets 60, a 120 Hz one gets 120.
  platform.targetFrameRate = std::max(platform.refreshRate, 60);
}

void HLGameConfig::SetupScreen() { Platform::Get().keepAwake = true; }

void HLGameConfig::SetupDebugMode() {
  IsDebugMode = false;
  Log::SetEnabled(false);
}

void HLGameConfig::LoadCachedDebug() {
  if (!IsDebugMode) return;
  constexpr std::size_t kMaxBytes = 64 << 10;  // four switches
  const auto saved = FromJson<HLDebugDataModel>(SaveSetting().Load(DEBUG_DATA, kSaveKey, kMaxBytes).value_or(""));
  // A copy that cannot be read is removed, and the defaults are saved in its place.
  if (!saved) DataFolder::Remove(DEBUG_DATA);
  DebugConfig = saved.value_or(HLDebugDataModel());
  SaveDebugConfig();
}

void HLGameConfig::SaveDebugConfig() const {
  SaveSetting().SaveInBackground(DEBUG_DATA, kSaveKey, ToJson(DebugConfig), DataFolder::Keeps::Other);
}

}  // namespace Harlune

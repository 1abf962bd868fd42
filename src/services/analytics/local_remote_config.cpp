/*
 * Serves configuration values from a table in memory, which a successful fetch fills from the
 * file. Until the first such fetch every getter gives none.
 */
#include "services/analytics/local_remote_config.h"

#include "engine/base/app_state.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "services/reachability.h"

namespace services {

RemoteConfigService& GetRemoteConfig() { return LocalRemoteConfig::Get(); }
LocalRemoteConfig& LocalRemoteConfig::Get() { return engine::AppState<LocalRemoteConfig>(); }

void LocalRemoteConfig::FetchAndActivate(std::function<void(FetchResult)> done) {
  After(*this, script.fetchDelay, [this, done = std::move(done)] {
    const FetchResult result = IsNetworkReachable() ? script.result : FetchResult::Faulted;
    // On any other result the values of the last good fetch stay in use.
    if (result == FetchResult::Done) ReadFile();
    done(result);
  });
}

std::optional<double> LocalRemoteConfig::GetDouble(const std::string& key) const {
  // Whole numbers are held as integers, which a search for a double would miss. A stored 3 is
  // therefore converted to 3.0 here.
  const auto whole = GetInteger(key);
  return whole ? std::optional(static_cast<double>(*whole)) : Find<double>(key);
}

void LocalRemoteConfig::ReadFile() {
  m_values.clear();
  const engine::Json file = engine::ParseJson(engine::DataFolder::Read(kFile, kMaxBytes).value_or(""));
  // The table is already cleared, so a broken file leaves no values, not the old ones.
  if (!file.is_object()) return;
  for (const auto& [key, value] : file.items()) {
    if (value.is_string()) m_values[key] = value.get<std::string>();
    if (value.is_boolean()) m_values[key] = value.get<bool>();
    if (value.is_number()) m_values[key] = value.get<double>();
    // Must come after the number case, so that the integer replaces the double just stored.
    if (std::int64_t whole = 0; engine::ReadValue(value, whole)) m_values[key] = whole;
  }
}

}  // namespace services

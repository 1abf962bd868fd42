#pragma once

#include <map>
#include <variant>

#include "services/analytics/remote_config_service.h"
#include "services/local_service.h"

namespace services {

// Reads its values from a JSON object in the data folder. Without a readable one it has none.
class LocalRemoteConfig : public RemoteConfigService, public LocalService {
 public:
  static constexpr const char* kFile = "remote_config.json";
  static constexpr std::size_t kMaxBytes = 256 << 10;  // a few dozen values; a larger file is taken for a broken one
  static LocalRemoteConfig& Get();

  void FetchAndActivate(std::function<void(FetchResult)> done) override;
  std::optional<std::string> GetString(const std::string& key) const override { return Find<std::string>(key); }
  std::optional<bool> GetBool(const std::string& key) const override { return Find<bool>(key); }
  std::optional<std::int64_t> GetInteger(const std::string& key) const override { return Find<std::int64_t>(key); }
  std::optional<double> GetDouble(const std::string& key) const override;

  // For tests.
  struct {
    float fetchDelay = 0;  // seconds
    FetchResult result = FetchResult::Done;
  } script;

 private:
  void ReadFile();

  template <class T>
  std::optional<T> Find(const std::string& key) const {
    const auto found = m_values.find(key);
    const T* value = found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }

  std::map<std::string, std::variant<std::string, bool, std::int64_t, double>> m_values;
};

}  // namespace services

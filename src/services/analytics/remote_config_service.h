#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace services {

enum class FetchResult { Done, Cancelled, Faulted };

// Main thread only.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  // `done` runs later, on the main thread.
  virtual void FetchAndActivate(std::function<void(FetchResult)> done) = 0;

  // None for a key that is missing or of another type.
  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
  virtual std::optional<bool> GetBool(const std::string& key) const = 0;
  virtual std::optional<std::int64_t> GetInteger(const std::string& key) const = 0;
  virtual std::optional<double> GetDouble(const std::string& key) const = 0;
};

RemoteConfigService& GetRemoteConfig();

}  // namespace services

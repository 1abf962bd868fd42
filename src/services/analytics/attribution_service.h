/*
 * The interface for reporting events and ad revenue to an attribution service. Extra values are a
 * list of pairs, so they keep their order and may repeat a name.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace services {

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

struct AdRevenue {
  std::string monetizationNetwork;
  int mediationNetwork = 0;  // the service's own code
  std::string currency;
  double revenue = 0;
};

// Main thread only.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void Initialize(const std::string& devKey, const std::string& appId) = 0;
  // The local service drops whatever is sent before this.
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const AttributionValues& extraValues) = 0;
};

AttributionService& GetAttribution();

}  // namespace services

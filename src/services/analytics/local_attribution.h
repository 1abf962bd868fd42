#pragma once

#include "services/analytics/attribution_service.h"
#include "services/local_service.h"

namespace services {

// Keeps events and ad revenue in the data folder, one JSON object a line. Nothing leaves the machine.
class LocalAttribution : public AttributionService, public LocalService {
 public:
  static constexpr const char* kFile = "attribution.jsonl";
  static LocalAttribution& Get();

  // There is nobody to show the key to, and it is never written down.
  void Initialize(const std::string& /*devKey*/, const std::string& /*appId*/) override {}
  void Start() override { m_started = !script.failsToStart; }
  void SendEvent(const std::string& name, const AttributionValues& values) override;
  void LogAdRevenue(const AdRevenue& revenue, const AttributionValues& extraValues) override;

  // For tests.
  struct {
    bool failsToStart = false;
    float sendDelay = 0;  // seconds
  } script;

 private:
  void Send(const std::string& line);

  bool m_started = false;
};

}  // namespace services

#pragma once

#include "services/analytics/analytics_service.h"
#include "services/local_service.h"

namespace services {

// Keeps events and user properties in the data folder, one JSON object a line. Nothing leaves the machine.
class LocalAnalytics : public AnalyticsService, public LocalService {
 public:
  static constexpr const char* kFile = "analytics.jsonl";
  static LocalAnalytics& Get();

  void CheckDependencies(std::function<void(bool)> done) override;
  void SetCollectionEnabled(bool enabled) override { m_collects = enabled; }
  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  // For tests.
  struct {
    float startDelay = 0;  // seconds
    bool isAvailable = true;
  } script;

 private:
  bool m_collects = false;
};

}  // namespace services

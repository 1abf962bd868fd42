/*
 * Writes events and user properties as JSON lines through the shared line log. Nothing is written
 * until collection is enabled, and what is logged before that is lost, not queued.
 */
#include "services/analytics/local_analytics.h"

#include "engine/base/app_state.h"
#include "engine/storage/record_json.h"
#include "services/analytics/line_log.h"

namespace services {

using engine::Json;

AnalyticsService& GetAnalytics() { return LocalAnalytics::Get(); }
LocalAnalytics& LocalAnalytics::Get() { return engine::AppState<LocalAnalytics>(); }

void LocalAnalytics::CheckDependencies(std::function<void(bool)> done) {
  // Availability is read when the delay ends, so a test may change it while waiting.
  After(*this, script.startDelay, [this, done = std::move(done)] { done(script.isAvailable); });
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  if (!m_collects) return;
  Json values = Json::object();
  for (const EventParameter& parameter : parameters) {
    // Each value keeps its own JSON type. If a name repeats, the last value wins.
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  AppendLine(kFile, engine::DumpJson({{"event", name}, {"parameters", values}}));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (m_collects) AppendLine(kFile, engine::DumpJson({{"property", name}, {"value", value}}));
}

}  // namespace services

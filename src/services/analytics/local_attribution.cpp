/*
 * Turns events and ad revenue into JSON lines of one shape and passes both through `Send`, which
 * alone decides whether a line is dropped, delayed or appended at once.
 */
#include "services/analytics/local_attribution.h"

#include "engine/base/app_state.h"
#include "engine/storage/record_json.h"
#include "services/analytics/line_log.h"

namespace services {
namespace {

engine::Json AsObject(const AttributionValues& values) {
  auto object = engine::Json::object();
  // A repeated name keeps its last value, since an object holds one value for each key.
  for (const auto& [name, value] : values) object[name] = value;
  return object;
}

}  // namespace

AttributionService& GetAttribution() { return LocalAttribution::Get(); }
LocalAttribution& LocalAttribution::Get() { return engine::AppState<LocalAttribution>(); }

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
  Send(engine::DumpJson({{"event", name}, {"parameters", AsObject(values)}}));
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const AttributionValues& extraValues) {
  engine::Json report = AsObject(extraValues);
  // Set after the extra values, so that one named "currency", say, can't replace the real field.
  report["monetization_network"] = revenue.monetizationNetwork;
  report["mediation_network"] = revenue.mediationNetwork;
  report["currency"] = revenue.currency;
  report["revenue"] = revenue.revenue;
  Send(engine::DumpJson({{"event", "ad_revenue"}, {"parameters", report}}));
}

void LocalAttribution::Send(const std::string& line) {
  // Checked when the line is sent, not when a delay ends: a line accepted here is still written
  // later.
  if (!m_started) return;
  if (script.sendDelay > 0) return After(*this, script.sendDelay, [line] { AppendLine(kFile, line); });
  AppendLine(kFile, line);
}

}  // namespace services

/*
 * Plays out the life of a mediated ad. A load ends in a record kept by unit id, a show takes that
 * record out, and the end of the ad sends the closing reports and any reward. Each report goes to
 * the listeners of its format. Views use the same load path, but each owns its load.
 */
#include "services/ads/local_mediation.h"

#include <array>

#include "engine/base/app_state.h"
#include "services/ads/house_ad_screen.h"

namespace services {
namespace {

AdRecord HouseAd(AdFormat format, const std::string& unitId) {
  // The order must follow `AdFormat`, whose value is the index: `Interstitial` is 1 and gives
  // "INTER".
  constexpr std::array kFormatNames{"REWARDED", "INTER", "BANNER", "MREC", "APP_OPEN"};
  return {.unitId = unitId, .format = kFormatNames.at(static_cast<std::size_t>(format)), .networkName = "House"};
}

}  // namespace

MediationService& GetMediation() { return LocalMediation::Get(); }
LocalMediation& LocalMediation::Get() { return engine::AppState<LocalMediation>(); }

void LocalMediation::LoadFor(const engine::Owner& owner, AdFormat format, const std::string& unitId) {
  BeginLoad(owner, unitId, [this, format, unitId](LoadError error) {
    // The last argument sends the failure to another thread for every format but app-open.
    if (error) return ReportFailure(format, &AdReports::loadFailed, unitId, *error, format != AdFormat::AppOpen);
    AdRecord ad = HouseAd(format, unitId);
    ad.serial = ++m_lastSerial;
    // A new load of the same unit replaces the ad still waiting here.
    m_ready[unitId] = ad;
    Report(format, &AdReports::loaded, ad);
  });
}

void LocalMediation::Show(AdFormat format, const std::string& unitId) {
  // The unit already on the screen ignores a second show, without a report.
  if (m_showingUnit == unitId) return;
  // Taken out before the checks, so a failed display uses up the ad and the unit must be loaded
  // again.
  const auto ready = m_ready.extract(unitId);
  const bool isVideo = format == AdFormat::Rewarded;
  if (!ready || !CanDisplay() || (!isVideo && format != AdFormat::AppOpen)) {
    const AdErrorCode code = ready ? AdErrorCode::DisplayFailed : AdErrorCode::NotReady;
    return After(*this, 0, [=, this] { ReportFailure(format, &AdReports::displayFailed, unitId, code, false); });
  }
  const AdRecord ad = ready.mapped();
  m_showingUnit = unitId;
  HouseAdScreen::Get()->Show(isVideo ? HouseAdScreen::Kind::Video : HouseAdScreen::Kind::Card,
                             Bind(*this, [=, this](bool watched) { OnAdEnded(format, ad, watched && isVideo); }));
  // Deferred even though the delay is 0, because no report may come before the call has returned.
  After(*this, 0, [=, this] {
    Report(format, &AdReports::displayed, ad);
    ReportRevenue(format, unitId);
  });
}

void LocalMediation::OnAdEnded(AdFormat format, const AdRecord& ad, bool watched) {
  // Cleared before any report, so that a listener showing the same unit from `closed` isn't
  // ignored.
  m_showingUnit.reset();
  const auto reward = [=, this] { Report(format, &AdReports::rewardReceived, ad); };
  if (watched && !script.rewardAfterClose) reward();
  Report(format, &AdReports::closed, ad);
  // With `rewardAfterClose` at 0.5, `closed` comes first and the reward half a second later. A
  // card never gets here with `watched` set.
  if (watched && script.rewardAfterClose) After(*this, *script.rewardAfterClose, reward);
}

void LocalMediation::ReportRevenue(AdFormat format, const std::string& unitId) {
  // Builds a record of its own, so it works for a view or a unit with no ad waiting.
  AdRecord ad = HouseAd(format, unitId);
  ad.revenue = script.revenue;
  Report(format, &AdReports::revenuePaid, ad);
}

void LocalMediation::CreateView(AdFormat format, const std::string& unitId, AdPosition position) {
  // Erasing the old view drops its unfinished load, and none of its settings carry over to the new
  // one.
  views.erase(unitId);
  View& view = views[unitId];
  view.position = position;
  LoadFor(view, format, unitId);
}

void LocalMediation::SetViewParameter(const std::string& unitId, const std::string& name, const std::string& value) {
  // Without the check, `[]` would create a view for an unknown unit id.
  if (views.contains(unitId)) views[unitId].parameters[name] = value;
}

void LocalMediation::SetViewBackground(const std::string& unitId, engine::Color color) {
  if (views.contains(unitId)) views[unitId].background = color;
}

void LocalMediation::StartAutoRefresh(const std::string& unitId) {
  if (views.contains(unitId)) views[unitId].refreshes = true;
}

void LocalMediation::HideView(const std::string& unitId) {
  if (views.contains(unitId)) views[unitId].hidden = true;
}

void LocalMediation::Report(AdFormat format, AdReports::Report AdReports::*report, const AdRecord& ad) const {
  for (const auto& [listensTo, reports] : m_listeners) {
    if (listensTo == format && reports.*report) (reports.*report)(ad);
  }
}

void LocalMediation::ReportFailure(AdFormat format, AdReports::Failure AdReports::*report, const std::string& unitId,
                                   AdErrorCode code, bool fromOtherThread) const {
  for (const auto& [listensTo, reports] : m_listeners) {
    if (listensTo != format || !(reports.*report)) continue;
    // Holds copies of the listener and the unit id, since on another thread it may run after this
    // call has ended.
    const auto tell = [listener = reports.*report, unitId, code] { listener(unitId, code); };
    fromOtherThread ? OnOtherThread(tell) : tell();
  }
}

}  // namespace services

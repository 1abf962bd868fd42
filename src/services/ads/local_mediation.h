/*
 * Keeps the state of local mediation: listeners by format, loaded ads by unit id, the unit on the
 * screen and the views. Loading fills `m_ready` and showing takes from it. Subscribe before
 * loading, since a report reaches only the listeners present when it is made.
 */
#pragma once

#include <map>

#include "services/ads/local_ad_service.h"

namespace services {

// Shows the house video and the house card. Other formats load and are never drawn.
class LocalMediation : public MediationService, public LocalAdService {
 public:
  // An owner in its own right, so that erasing it from `views` drops the load begun for it.
  struct View : engine::Owner {
    AdPosition position{};
    std::map<std::string, std::string> parameters;
    engine::Color background;
    bool refreshes = false, hidden = false;
  };

  static LocalMediation& Get();

  void SetUserConsent(bool consent) override { userConsent = consent; }
  void SetKey(const std::string& newKey) override { key = newKey; }
  void Start(std::function<void(bool)> done) override { BeginStart(std::move(done)); }
  // Adds to earlier subscriptions and never replaces them: two listeners for one format both hear
  // its reports.
  void Subscribe(AdFormat format, AdReports reports) override { m_listeners.emplace(format, std::move(reports)); }

  void Load(AdFormat format, const std::string& unitId) override { LoadFor(*this, format, unitId); }
  // False again as soon as `Show` takes the ad, even if it then fails to display.
  bool IsReady(const std::string& unitId) const override { return m_ready.contains(unitId); }
  void Show(AdFormat format, const std::string& unitId) override;

  void CreateView(AdFormat format, const std::string& unitId, AdPosition position) override;
  void SetViewParameter(const std::string& unitId, const std::string& name, const std::string& value) override;
  void SetViewBackground(const std::string& unitId, engine::Color color) override;
  void StartAutoRefresh(const std::string& unitId) override;
  void HideView(const std::string& unitId) override;
  void DestroyView(const std::string& unitId) override { views.erase(unitId); }

  // Reports the scripted revenue, as a shown ad does.
  void ReportRevenue(AdFormat format, const std::string& unitId);

  // What it has been told.
  std::optional<bool> userConsent;
  std::string key;
  std::map<std::string, View> views;  // by unit id

 private:
  void LoadFor(const engine::Owner& owner, AdFormat format, const std::string& unitId);
  void OnAdEnded(AdFormat format, const AdRecord& ad, bool watched);
  void Report(AdFormat format, AdReports::Report AdReports::*report, const AdRecord& ad) const;
  // With `fromOtherThread` false the listeners run at once, inside this call.
  void ReportFailure(AdFormat format, AdReports::Failure AdReports::*report, const std::string& unitId,
                     AdErrorCode code, bool fromOtherThread) const;

  std::multimap<AdFormat, AdReports> m_listeners;
  std::map<std::string, AdRecord> m_ready;  // by unit id
  // Set while this service has an ad on the screen, from `Show` until `OnAdEnded`.
  std::optional<std::string> m_showingUnit;
  // Raised before use, so the first loaded ad gets 1.
  int m_lastSerial = 0;
};

}  // namespace services

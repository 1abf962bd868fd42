#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"

namespace services {

enum class AdFormat { Rewarded, Interstitial, Banner, Mrec, AppOpen };
enum class AdPosition { BottomCenter, TopCenter };
enum class AdErrorCode { NoFill = 1, NoNetwork, InvalidUnit, NotReady, DisplayFailed };

// A code without a name gives its number.
std::string ToString(AdErrorCode code);

struct AdRecord {
  int serial = 0;  // tells one loaded ad from the next
  std::string unitId, format, networkName, placement;
  double revenue = 0;  // US dollars
};

// What becomes of one format's ads; any of these may be empty. They come on the main thread, except that `loadFailed`
// may come on another for every format but app-open.
struct AdReports {
  using Report = std::function<void(const AdRecord&)>;
  using Failure = std::function<void(const std::string& unitId, AdErrorCode)>;

  Report loaded;
  Failure loadFailed;
  Report displayed;
  Failure displayFailed;
  Report revenuePaid, closed, rewardReceived;
};

// The main ad service. Call it on the main thread; it never reports before the call has returned.
class MediationService {
 public:
  virtual ~MediationService() = default;

  virtual void SetUserConsent(bool consent) = 0;
  virtual void SetKey(const std::string& key) = 0;
  // `done` may run on any thread.
  virtual void Start(std::function<void(bool started)> done) = 0;
  virtual void Subscribe(AdFormat format, AdReports reports) = 0;

  // Full-screen ads.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  // Banners and MRECs. Making one loads it.
  virtual void CreateView(AdFormat format, const std::string& unitId, AdPosition position) = 0;
  virtual void SetViewParameter(const std::string& unitId, const std::string& name, const std::string& value) = 0;
  virtual void SetViewBackground(const std::string& unitId, engine::Color color) = 0;
  virtual void StartAutoRefresh(const std::string& unitId) = 0;
  virtual void HideView(const std::string& unitId) = 0;
  virtual void DestroyView(const std::string& unitId) = 0;
};

MediationService& GetMediation();

}  // namespace services

#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/host/dispatcher.h"
#include "services/ads/mediation_service.h"

namespace services {

struct AdValue {
  std::int64_t micros = 0;  // millionths of the currency
  std::string currency;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

// An ad of this service is released by destroying it.
class AppOpenAd {
 public:
  // `paid` may come on any thread, the others come on the main one.
  struct Reports {
    engine::Action opened, closed, clicked;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(const AdValue&)> paid;
  };

  virtual ~AppOpenAd() = default;
  virtual void Show(Reports reports) = 0;
};

class BannerView {
 public:
  // `loaded` and `contentClosed` come on the main thread, the others on any.
  struct Reports {
    engine::Action loaded;
    std::function<void(const std::string& error)> loadFailed;
    engine::Action contentOpened, contentClosed;  // the banner's full-screen content
    std::function<void(const AdValue&)> paid;
  };

  virtual ~BannerView() = default;
  virtual void Load(const AdRequest& request, Reports reports) = 0;
  virtual void Hide() = 0;
};

class NativeAd {
 public:
  virtual ~NativeAd() = default;
};

struct NativeAdOptions {
  enum class MediaAspect { Any, Landscape, Portrait, Square };
  enum class Corner { TopRight, TopLeft, BottomRight, BottomLeft };

  MediaAspect mediaAspect = MediaAspect::Any;
  Corner choicesMark = Corner::TopRight;
};

struct NativeTemplateStyle {
  std::string templateId;
};

// The second ad service, asked directly. Call it on the main thread; it never reports before the call has returned.
class DirectAdService {
 public:
  // Runs on the main thread with an ad, or with none and the reason.
  template <class Ad>
  using Loaded = std::function<void(std::unique_ptr<Ad> ad, const std::string& error)>;

  virtual ~DirectAdService() = default;

  // These two call back on any thread.
  virtual void Start(std::function<void(bool ready)> done) = 0;
  virtual void WatchAppState(std::function<void(bool foreground)> changed) = 0;
  // Runs what it is given in the next update.
  virtual engine::Dispatcher Executor() const = 0;

  virtual void LoadAppOpen(const std::string& unitId, const AdRequest& request, Loaded<AppOpenAd> done) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId,
                                                   AdPosition position) = 0;  // standard size
  virtual void LoadNative(const std::string& unitId, const AdRequest& request, Loaded<NativeAd> done) = 0;
  virtual void LoadNativeOverlay(const std::string& unitId, const AdRequest& request, const NativeAdOptions& options,
                                 Loaded<NativeAd> done) = 0;
};

DirectAdService& GetDirectAds();

}  // namespace services

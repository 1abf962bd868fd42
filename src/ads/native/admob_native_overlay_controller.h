#pragma once

#include "core/singleton_component.h"
#include "services/ads/direct_ad_service.h"

namespace Harlune {

// Keeps one native overlay ad loaded. None is ever drawn.
class AdmobNativeOverlayController : public SingletonComponent<AdmobNativeOverlayController> {
 public:
  static constexpr const char* AD_FORMAT = "NativeOverlay";
  static constexpr const char* LOG_TAG = "[NativeOverlay] ";

  // Without a unit it does not load.
  explicit AdmobNativeOverlayController(std::string androidID = "") : m_androidID(std::move(androidID)) {}

  bool IsLoaded() const { return m_isLoaded; }
  void LoadAd();
  void DestroyAd() { m_nativeOverlayAd.reset(); }

  services::NativeAdOptions Option{.mediaAspect = services::NativeAdOptions::MediaAspect::Any,
                                   .choicesMark = services::NativeAdOptions::Corner::TopRight};
  services::NativeTemplateStyle Style{.templateId = "medium"};

 private:
  void OnStart() override;

  std::string m_androidID, m_adId;
  bool m_isLoaded = false;
  std::unique_ptr<services::NativeAd> m_nativeOverlayAd;
  int m_countRetry = 0;  // a success does not reset it
};

}  // namespace Harlune

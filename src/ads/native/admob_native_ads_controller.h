#pragma once

#include "core/singleton_component.h"
#include "services/ads/direct_ad_service.h"

namespace Harlune::inline Ads {

// Keeps one native ad loaded. None is ever drawn.
class AdmobNativeAdsController : public SingletonComponent<AdmobNativeAdsController> {
 public:
  static constexpr const char* HL_NATIVE_ADS_LOADED = "HL_NATIVE_ADS_LOADED";
  static constexpr const char* LOG_TAG = "[NativeAds]";

  // Without a unit it does not load.
  explicit AdmobNativeAdsController(std::string adIDAndroid = "") : m_adIDAndroid(std::move(adIDAndroid)) {}

  bool IsLoaded() const { return m_isLoaded; }
  services::NativeAd* CurrentAds() const { return m_nativeAds.get(); }

  void Setup() { m_adID = m_adIDAndroid; }
  void Load();
  void ReloadAds();
  void DestroyAds() { m_nativeAds.reset(); }
  void Show(const Action& /*onCloseAds*/, bool /*showBackgroundBlack*/) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAdsSDKInitSuccess();

  std::string m_adIDAndroid, m_adID;
  bool m_isLoaded = false;
  std::unique_ptr<services::NativeAd> m_nativeAds;
  int m_countRetry = 0;
};

}  // namespace Harlune::inline Ads

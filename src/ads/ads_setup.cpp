/*
 * Hands the house ad builder to the local ad screen and puts the ad managers into the scene. Each
 * manager gets a child object of its own, and the native loaders take their id at construction.
 */
#include "ads/ads_setup.h"

#include "ads/native/admob_native_ads_controller.h"
#include "ads/native/admob_native_overlay_controller.h"
#include "ads/views/house_ad_view.h"
#include "analytics/mmp_manager.h"
#include "services/ads/house_ad_screen.h"

namespace Harlune {

void RegisterAds() { services::HouseAdScreen::Provide(BuildHouseAds); }

void AddAdManagers(Object& root) {
  root.AddChild("HL_MMPManager").Add<HL_MMPManager>();
  root.AddChild("AdmobNativeAdsController").Add<AdmobNativeAdsController>("house-native");
  root.AddChild("AdmobNativeOverlayController").Add<AdmobNativeOverlayController>("house-native-overlay");
}

}  // namespace Harlune

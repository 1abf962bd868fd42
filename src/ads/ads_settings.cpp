/*
 * Keeps the loaded settings in app state for all callers; an asset that fails to load yields
 * default-constructed settings.
 */
#include "ads/ads_settings.h"

#include "core/prelude.h"
#include "engine/storage/record_json.h"

namespace Harlune {

const HLAdsSettings& HLAdsSettings::Instance() {
  struct Cached {
    HLAdsSettings settings = LoadAsset<HLAdsSettings>(MobileAdsName).value_or(HLAdsSettings());
  };
  return AppState<Cached>().settings;
}

}  // namespace Harlune

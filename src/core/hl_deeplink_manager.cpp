/*
 * Takes in the link the app was started with and those opened while it runs, both through
 * OnDeepLinkActivated, and keeps the query for whoever handles DeeplinkOpen.
 */
#include "core/hl_deeplink_manager.h"

#include "analytics/tracking_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/util/strings.h"
#include "engine/host/platform.h"

namespace Harlune {

void HLDeeplinkManager::InitSingleton() {
  Platform& platform = Platform::Get();
  platform.addressOpened.Connect(*this, &HLDeeplinkManager::OnDeepLinkActivated);
  if (!platform.startAddress.empty()) OnDeepLinkActivated(platform.startAddress);
}

void HLDeeplinkManager::OnDeepLinkActivated(const std::string& url) {
  m_deepLinkURL = url;
  // A link without '?' posts no event and leaves DeepLinkFeatures as it was, but still sets
  // IsProcessed.
  if (const std::vector<std::string> parts = Split(url, '?'); parts.size() > 1) {
    DeepLinkFeatures = parts[1];
    TrackingManager::Instance().LogEvent(TrackingEventName::DEEPLINK_OPEN, DeepLinkFeatures);
    // Posted after DeepLinkFeatures is set, so that listeners can read it.
    PostEvent(*this, HLEventID::DeeplinkOpen);
  }
  IsProcessed = true;
}

}  // namespace Harlune

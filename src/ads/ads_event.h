/*
 * Carries ad news from the components that show ads to whoever subscribes. A component calls a
 * format's static On... method, which raises the matching event with its ad info, error or
 * impression. The formats inherit their events from templates that take the format itself as the
 * argument, so a listener to rewarded ads hears nothing of interstitials.
 */
#pragma once

#include "ads/ad_records.h"
#include "ads/hub_event.h"
#include "core/singleton_component.h"

namespace Harlune::inline Ads {

// Each `Format` gets events of its own.
template <class Format>
struct AdLifeEvents {
  // Static inline members give the program one event object per format, however many files include
  // this header.
  static inline HubEvent<> OnAdRequestEvent;
  static inline HubEvent<const HLAdError&> OnAdRequestFailedEvent, OnAdShowFailedEvent;
  static inline HubEvent<const HLAdInfo&> OnAdRequestSuccessEvent, OnAdShowEvent, OnAdClickedEvent, OnAdClosedEvent;

  static void OnAdRequest() { OnAdRequestEvent.Raise(); }
  static void OnAdRequestFailed(const HLAdError& error) { OnAdRequestFailedEvent.Raise(error); }
  static void OnAdRequestSuccess(const HLAdInfo& info) { OnAdRequestSuccessEvent.Raise(info); }
  static void OnAdShow(const HLAdInfo& info) { OnAdShowEvent.Raise(info); }
  static void OnAdShowFailed(const HLAdError& error) { OnAdShowFailedEvent.Raise(error); }
  static void OnAdClicked(const HLAdInfo& info) { OnAdClickedEvent.Raise(info); }
  static void OnAdClosed(const HLAdInfo& info) { OnAdClosedEvent.Raise(info); }
};

// Kept apart from the life events so that a type can have either one alone: the hub has only this,
// and BannerCollapsible only the others.
template <class Format>
struct AdRevenueEvent {
  static inline HubEvent<HLAdImpressionData> OnAdPaidEvent;

  static void OnAdPaid(HLAdImpressionData impression) { OnAdPaidEvent.Raise(std::move(impression)); }
};

// Where the ad components report: `HLAdsEvent::Rewarded::OnAdShowEvent.Subscribe(*this, &Counter::OnAdsShow)`.
// The hub's own OnAdPaidEvent follows every format's.
class HLAdsEvent : public SingletonComponent<HLAdsEvent>, public AdRevenueEvent<HLAdsEvent> {
 public:
  struct Interstitial : AdLifeEvents<Interstitial>, AdRevenueEvent<Interstitial> {};
  struct Rewarded : AdLifeEvents<Rewarded>, AdRevenueEvent<Rewarded> {};
  struct Banner : AdLifeEvents<Banner>, AdRevenueEvent<Banner> {};
  struct AppOpen : AdLifeEvents<AppOpen>, AdRevenueEvent<AppOpen> {};
  // Has no OnAdPaidEvent, so code written for any format cannot count on one.
  struct BannerCollapsible : AdLifeEvents<BannerCollapsible> {};

  static inline HubEvent<> OnSDKInitializeSuccessEvent;
  static void OnSDKInitializeSuccess() { OnSDKInitializeSuccessEvent.Raise(); }

  // Belongs to the single instance, unlike the static events. Raising a show or close event does
  // not itself change it.
  bool IsShowingAds = false;  // a full-screen ad; keeps app-open ads away
};

}  // namespace Harlune::inline Ads

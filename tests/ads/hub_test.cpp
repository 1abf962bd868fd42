/*
 * Checks which subscriptions a raise reaches, that concurrent subscribing loses none, and how an
 * impression prints.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ads/ad_records.h"
#include "ads/hub_event.h"

namespace Harlune {
namespace {

TEST(AdHub, ARaiseWorksOnTheListItRead) {
  HubEvent<> event;
  // Raising with no subscriber must be harmless.
  event.Raise();
  const Owner twice, late;
  auto gone = std::make_unique<Owner>();
  std::string calls;
  event.Subscribe(twice, [&] { calls += 'a'; });
  event.Subscribe(*gone, [&] {
    calls += 'g';
    event.Subscribe(late, [&] { calls += 'l'; });
  });
  event.Subscribe(twice, [&] { calls += 'a'; });
  // The handler on late is added during this raise, so it stays unheard until the next one.
  event.Raise();
  EXPECT_EQ(std::exchange(calls, ""), "aga");

  // Removes one of the two subscriptions of twice, so a single 'a' remains; the destroyed owner's
  // handler is skipped, which leaves "al".
  event.Unsubscribe(twice);
  gone.reset();
  event.Raise();
  EXPECT_EQ(calls, "al");
}

TEST(AdHub, NoSubscriptionFromAnotherThreadIsLost) {
  HubEvent<int&> event;
  const std::array<Owner, 4> owners;
  int count = 0;
  {
    std::vector<std::jthread> threads;
    for (const Owner& owner : owners) {
      threads.emplace_back([&] {
        for (int i = 0; i < 50; ++i) event.Subscribe(owner, [](int& calls) { ++calls; });
        for (int i = 0; i < 20; ++i) event.Unsubscribe(owner);
      });
    }
    for (int i = 0; i < 100; ++i) event.Raise(count);
  }
  // Raises made beside the threads counted an unknown number of calls. With the threads joined,
  // each owner has 50 - 20 = 30 left.
  count = 0;
  event.Raise(count);
  EXPECT_EQ(count, 4 * 30);
}

TEST(AdHub, AnImpressionReadsAsText) {
  const HLAdImpressionData impression{HLAdsMediation::IronSource, 0.002, "House", "unit", "MREC", "USD", "home"};
  EXPECT_EQ(impression.ToString(),
            "[AdInfo Mediation IronSource, ID: unit, networkName: House, placement: home, revenue: 0.002]");
}

}  // namespace
}  // namespace Harlune

#pragma once

#include <algorithm>
#include <atomic>

#include "core/prelude.h"

namespace Harlune::inline Ads {

// Like Signal, but listeners may come and go from any thread without a lock.
template <class... Args>
class HubEvent {
 public:
  constexpr HubEvent() = default;
  ~HubEvent() {
    for (const Version* version = m_current; version;) delete std::exchange(version, version->previous);
  }

  void Subscribe(const Owner& owner, std::function<void(Args...)> listener) {
    Change([&](Listeners& listeners) { listeners.push_back({&owner, owner, listener}); });
  }
  template <std::derived_from<Owner> T, class Base, class... Params>
  void Subscribe(T& owner, void (Base::*method)(Params...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }
  // Removes the owner's latest subscription.
  void Unsubscribe(const Owner& owner) {
    Change([&](Listeners& listeners) {
      const auto latest = std::ranges::find(listeners.rbegin(), listeners.rend(), &owner, &Listener::identity);
      if (latest != listeners.rend()) listeners.erase(std::prev(latest.base()));
    });
  }

  // On the thread that the listeners' owners live on.
  void Raise(Args... args) {
    const Version* version = m_current;
    if (!version) return;
    const auto isGone = [](const Listener& listener) { return !listener.owner; };
    for (const Listener& listener : version->listeners) {
      if (!isGone(listener)) listener.call(args...);
    }
    if (std::ranges::any_of(version->listeners, isGone)) {
      Change([&](Listeners& listeners) { std::erase_if(listeners, isGone); });
    }
  }

 private:
  struct Listener {
    const Owner* identity;  // only compared
    Handle<const Owner> owner;
    std::function<void(Args...)> call;
  };
  using Listeners = std::vector<Listener>;
  // Replaced lists are kept, since a raise may still be walking one. Subscriptions are few and made once.
  struct Version {
    Listeners listeners;
    const Version* previous;
  };

  template <class Edit>
  void Change(Edit edit) {
    auto* next = new Version{{}, m_current};
    do {
      next->listeners = next->previous ? next->previous->listeners : Listeners();
      edit(next->listeners);
    } while (!m_current.compare_exchange_weak(next->previous, next));
  }

  std::atomic<const Version*> m_current = nullptr;
};

}  // namespace Harlune::inline Ads

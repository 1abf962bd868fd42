#pragma once

#include <functional>
#include <vector>

#include "engine/base/owner.h"

namespace engine {

using Action = std::function<void()>;

// Calls its listeners in the order they connected, skipping those whose owner is gone.
template <class... Args>
class Signal {
 public:
  void Connect(const Owner& owner, std::function<void(Args...)> listener) {
    std::erase_if(m_listeners, [](const Listener& l) { return !l.owner; });
    m_listeners.push_back({owner, std::move(listener)});
  }
  template <std::derived_from<Owner> T, class Base, class... Params>
  void Connect(T& owner, void (Base::*method)(Params...)) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }
  void Disconnect(const Owner& owner) {
    std::erase_if(m_listeners, [&](const Listener& l) { return l.owner.Get() == &owner; });
  }
  void operator()(Args... args) const {
    const auto listeners = m_listeners;  // a listener may connect or disconnect
    for (const Listener& listener : listeners) {
      if (listener.owner) listener.call(args...);
    }
  }

 private:
  struct Listener {
    Handle<const Owner> owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> m_listeners;
};

}  // namespace engine

#pragma once

#include "core/prelude.h"
#include "engine/host/dispatcher.h"
#include "engine/scene/routine.h"

namespace Harlune::inline Ads {

// A callback that may be called on any thread. It runs `callback` on the main one, if `owner` still lives.
template <class T, class Callback>
auto OnMainThread(T& owner, Callback callback, Dispatcher dispatcher = Dispatcher::Main()) {
  return [dispatcher, bound = Bind(owner, std::move(callback))](auto... args) {
    dispatcher.Post([=] { bound(args...); });
  };
}

// Seconds until a load is tried again: 2, 4, 8 and so on up to 64.
inline float AdRetryTime(int retryCount) { return std::ldexp(1.0f, std::min(6, retryCount)); }

// Counts one more failure and calls `load` after its wait.
inline void RetryLoad(const Owner& owner, int& retryCount, Action load) {
  Spawn(owner, CallAfter(Seconds(AdRetryTime(++retryCount)), std::move(load)));
}

}  // namespace Harlune::inline Ads

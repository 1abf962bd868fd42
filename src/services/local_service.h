#pragma once

#include "engine/base/signal.h"

namespace services {

// What the local services share: they answer later, and in part from another thread, as outside ones do.
class LocalService : public engine::Owner {
 protected:
  // After that much real time, and in the next frame at the earliest.
  static void After(const engine::Owner& owner, float seconds, engine::Action action);
  // On a virtual clock this waits for the action, so that runs are repeatable.
  static void OnOtherThread(engine::Action action);
};

}  // namespace services

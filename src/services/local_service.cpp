/*
 * Gives the local services two ways to answer late: a routine bound to an owner, and a worker
 * shared through the app state.
 */
#include "services/local_service.h"

#include "engine/base/app_state.h"
#include "engine/host/platform.h"
#include "engine/host/worker.h"
#include "engine/scene/routine.h"

namespace services {

void LocalService::After(const engine::Owner& owner, float seconds, engine::Action action) {
  engine::Spawn(owner, engine::CallAfter(engine::RealSeconds(seconds), std::move(action)));
}

void LocalService::OnOtherThread(engine::Action action) {
  struct ServiceThread {
    engine::Worker worker{1};
  };
  const std::future<void> done = engine::AppState<ServiceThread>().worker.Run(std::move(action));
  // wait(), unlike get(), does not rethrow what the action threw.
  if (!engine::Platform::Get().isRealTime) done.wait();
}

}  // namespace services

/*
 * Hands work to a small pool of threads and keeps each job in a pending list until its finish has
 * run on the thread that calls Finish, FinishReady or FinishAll. An empty finish is the mark of a
 * job that is done: Finish clears it, IsFinished tests it and FinishPending drops such jobs.
 */
#include "engine/storage/loader.h"

#include "engine/base/app_state.h"
#include "engine/host/worker.h"

namespace engine::Loader {

struct Job {
  std::future<void> work;
  Action finish;
  std::function<bool()> isHeavy;
};

namespace {

struct State {
  std::vector<std::shared_ptr<Job>> pending;
  Signal<std::string_view> loaded;
  Worker worker{static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u))};
};

// What is left over waits for the next frame.
constexpr std::chrono::milliseconds kFinishingPerFrame(6);

void FinishPending(bool wait) {
  auto& pending = AppState<State>().pending;
  const auto end = std::chrono::steady_clock::now() + kFinishingPerFrame;
  bool finishedAny = false;
  for (std::size_t i = 0; i < pending.size(); ++i) {  // a finish may start more
    // Copied, not referenced: a finish that calls Start can make the vector reallocate, which
    // would leave a reference dangling.
    const std::shared_ptr<Job> job = pending[i];
    if (!wait && std::chrono::steady_clock::now() > end) break;
    if (wait) {
      Finish(*job);
      continue;
    }
    if (!job->finish || job->work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
    // With a light, a heavy and another light job ready in that order, this call finishes both
    // light ones and the heavy one waits for a later frame.
    if (finishedAny && job->isHeavy && job->isHeavy()) continue;
    Finish(*job);
    finishedAny = true;
  }
  std::erase_if(pending, [](const std::shared_ptr<Job>& job) { return !job->finish; });
}

}  // namespace

std::shared_ptr<Job> Start(Action work, Action finish, std::function<bool()> isHeavy) {
  State& state = AppState<State>();
  return state.pending.emplace_back(
      std::make_shared<Job>(Job{state.worker.Run(std::move(work)), std::move(finish), std::move(isHeavy)}));
}

void Finish(Job& job) {
  if (!job.finish) return;
  job.work.wait();
  // Cleared before the call, so a finish that reaches Finish for its own job again returns at
  // once.
  std::exchange(job.finish, nullptr)();
}

bool IsFinished(const Job& job) { return !job.finish; }

void FinishReady() { FinishPending(false); }
void FinishAll() { FinishPending(true); }
int PendingCount() { return static_cast<int>(AppState<State>().pending.size()); }
Signal<std::string_view>& Loaded() { return AppState<State>().loaded; }

}  // namespace engine::Loader

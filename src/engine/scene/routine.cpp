/*
 * Steps coroutines across frames. Spawn puts a routine in the app's list and runs it at once to
 * its first wait, where Wait notes the innermost suspended frame and when it is due.
 * ResumeRoutines continues the due ones, and DropEndedRoutines removes those that finished or lost
 * their owner. Nested routines share one RunningRoutine.
 */
#include "engine/scene/routine.h"

#include <string>
#include <vector>

#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/host/time.h"

namespace engine {

struct RunningRoutine {
  RunningRoutine(const Owner& owner, Routine started) : routine(std::move(started)), owner(owner) {
    // The promise points back here, so this object must not move; the list holds it by shared_ptr
    // for that.
    routine.m_frame.promise().running = this;
    waiting = routine.m_frame;
  }

  bool IsLive() const { return owner && !routine.m_frame.done(); }

  bool IsDue(bool endOfFrame) const {
    constexpr double kRounding = 1e-6;  // twelve frames of 1/60 s make 0.2 s
    if (kind == Wait::For::EndOfFrame) return endOfFrame;
    const double now = kind == Wait::For::GameTime ? Time::Now() : Time::RealNow();
    return !endOfFrame && Time::Frame() > frame && now + kRounding >= due;
  }

  void Resume() {
    waiting.resume();
    try {
      // An exception sits in the promise until await_resume throws it again: here for the
      // outermost routine, in the caller's co_await for a nested one.
      if (routine.m_frame.done()) routine.await_resume();
    } catch (const std::exception& error) {
      Log::Error(std::string("a routine failed: ") + error.what());
    }
  }

  Routine routine;
  Handle<const Owner> owner;
  std::coroutine_handle<> waiting;  // the innermost of the nested routines
  Wait::For kind = Wait::For::GameTime;
  double due = 0;
  std::int64_t frame = 0;
};

namespace {
using Routines = std::vector<std::shared_ptr<RunningRoutine>>;
}

Routine::Frame Routine::await_suspend(Frame caller) const {
  m_frame.promise().caller = caller;
  // Handed down before the nested body starts, since its first Wait already looks for it.
  m_frame.promise().running = caller.promise().running;
  return m_frame;
}

void Routine::await_resume() const {
  if (m_frame.promise().error) std::rethrow_exception(m_frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) const {
  RunningRoutine& running = *frame.promise().running;
  running.waiting = frame;
  running.kind = kind;
  running.due = (kind == For::RealTime ? Time::RealNow() : Time::Now()) + seconds;
  running.frame = Time::Frame();
}

Routine CallAfter(Wait wait, Action action) {
  co_await wait;
  action();
}

void RoutineHandle::Stop() const {
  // Clears the owner only. The frame stays until DropEndedRoutines, so a routine can stop itself
  // while it runs.
  if (const auto running = m_running.lock()) running->owner = nullptr;
}

bool RoutineHandle::IsRunning() const {
  const auto running = m_running.lock();
  return running && running->IsLive();
}

RoutineHandle Spawn(const Owner& owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  AppState<Routines>().push_back(running);
  if (running->IsLive()) running->Resume();
  return RoutineHandle(running);
}

void detail::ResumeRoutines(bool endOfFrame) {
  Routines& routines = AppState<Routines>();
  // A resumed routine may Spawn others: the fixed count leaves them for a later pass, and an index
  // survives the vector's growth.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& running = *routines[i];
    if (running.IsLive() && running.IsDue(endOfFrame)) running.Resume();
  }
}

void detail::DropEndedRoutines() {
  std::erase_if(AppState<Routines>(), [](const auto& running) { return !running->IsLive(); });
}

}  // namespace engine

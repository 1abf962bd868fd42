#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/signal.h"

namespace engine {

struct RunningRoutine;

// A function that waits across frames. Start it with Spawn or Component::StartRoutine, or co_await it from another.
// It outlives the call that started it, so it takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame done) noexcept { return done.promise().caller; }
    };
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
  ~Routine() {
    if (m_frame) m_frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend RunningRoutine;
  explicit Routine(Frame frame) : m_frame(frame) {}
  Frame m_frame;
};

struct Wait {
  enum class For { GameTime, RealTime, EndOfFrame };

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

  For kind;
  float seconds;
};

// A timed wait lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::For::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::For::RealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame, 0}; }

Routine CallAfter(Wait wait, Action action);

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : m_running(std::move(running)) {}
  void Stop() const;
  bool IsRunning() const;

 private:
  std::weak_ptr<RunningRoutine> m_running;
};

// Runs the routine up to its first wait at once, and on from there for as long as `owner` lives. An exception ends it
// with a logged error.
RoutineHandle Spawn(const Owner& owner, Routine routine);

namespace detail {
void ResumeRoutines(bool endOfFrame);
void DropEndedRoutines();
}  // namespace detail

}  // namespace engine

#include "engine/host/time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/base/app_state.h"

namespace engine {
namespace {
constexpr double kEaseRate = 3;      // share of the distance to the audio clock made up per second
constexpr double kMaxStretch = 0.1;  // of a frame, so that a stalled device cannot stop the game
constexpr double kLostTrack = 0.5;   // beyond this the device has stalled or jumped: follow it from there
constexpr double kMaxOwed = 0.003;
}  // namespace

void Clock::Advance(double wallDelta, double audioPlayed) {
  double drift = audioPlayed - (m_audioTime + wallDelta);
  if (m_skipped || std::abs(drift) > kLostTrack) {
    m_audioTime += drift;
    drift = 0;
    m_skipped = false;
  }
  const double limit = wallDelta * kMaxStretch;
  const double step = wallDelta + std::clamp(drift * std::min(1.0, wallDelta * kEaseRate), -limit, limit);
  m_audioTime += step;

  m_owed += step;
  m_average += (std::min(step, 0.05) - m_average) * 0.1;
  const double steady = m_average + (m_owed - m_average) * 0.2;
  const double smooth = std::max(0.0, std::clamp(steady, m_owed - kMaxOwed, m_owed + kMaxOwed));
  m_owed -= smooth;

  realDelta = static_cast<float>(step);
  delta = realDelta * scale;
  smoothDelta = static_cast<float>(smooth) * scale;
  now += step * scale;
  realNow += step;
  ++frame;
}

void Clock::Skip(double wallDelta) {
  realNow += wallDelta;
  m_skipped = true;
}

double ThreadNow() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

namespace Time {
double Now() { return AppState<Clock>().now; }
float Delta() { return AppState<Clock>().delta; }
float SmoothDelta() { return AppState<Clock>().smoothDelta; }
double RealNow() { return AppState<Clock>().realNow; }
float RealDelta() { return AppState<Clock>().realDelta; }
std::int64_t Frame() { return AppState<Clock>().frame; }
float Scale() { return AppState<Clock>().scale; }
void SetScale(float scale) { AppState<Clock>().scale = std::max(0.0f, scale); }
}  // namespace Time

}  // namespace engine

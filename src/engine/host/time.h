#pragma once

#include <cstdint>

namespace engine {

// Turns the host's uneven frame durations into game time that stays with the audio. All in seconds.
struct Clock {
  // `audioPlayed` is all the audio mixed so far.
  void Advance(double wallDelta, double audioPlayed);
  // Lets time pass that the game never sees: an app pause, a scene being built.
  void Skip(double wallDelta);

  float scale = 1;
  float delta = 0, smoothDelta = 0, realDelta = 0;
  double now = 0, realNow = 0;
  std::int64_t frame = 0;

 private:
  double m_audioTime = 0;  // where the frames believe the audio to be
  double m_average = 0;
  double m_owed = 0;  // time that has passed and that the smoothed frames have not handed out yet
  bool m_skipped = true;
};

// Seconds of the calling thread's own time on a CPU: not its waits, nor the time that other threads or programs take.
double ThreadNow();

namespace Time {
double Now();         // game time: scaled, stands still during an app pause
float Delta();        // game time since the last frame
float SmoothDelta();  // Delta with the jitter spread over the following frames; its sum is the true time
double RealNow();     // since the app started, pauses included
float RealDelta();    // unscaled
std::int64_t Frame();
float Scale();
void SetScale(float scale);
}  // namespace Time

}  // namespace engine

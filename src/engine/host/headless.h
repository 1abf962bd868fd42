#pragma once

#include "engine/host/app.h"
#include "engine/host/display.h"
#include "engine/host/speaker.h"

namespace engine {

class Object;

struct HeadlessOptions {
  std::string dataFolder;
  std::string resourceFolder;
  Int2 size{540, 960};
  int fps = 60;
  std::uint32_t seed = 1;
  bool draws = false;  // needed for screenshots; without it no picture is decoded
  LocalTime date = std::chrono::local_days(std::chrono::year(2030) / 6 / 15) + std::chrono::hours(12);
};

// Runs an app without a window or a sound device, on a virtual clock: the same input gives the same run.
// Places are pixels from the top left, and input takes effect in the next frame.
class Headless {
 public:
  explicit Headless(const HeadlessOptions& options);

  void Frame(double seconds);
  void Frame() { Frame(frameDuration ? frameDuration() : 1.0 / m_options.fps); }
  void Step(double seconds);  // at least one frame

  void Down(int finger, Vec2 place);
  void Move(int finger, Vec2 place);
  void Up(int finger);
  void Back();
  void Type(const std::string& text);
  void Pause() { m_app.SetPaused(true); }
  void Resume() { m_app.SetPaused(false); }

  static Vec2 PlaceOf(Vec2 world);
  // What the object draws or can be touched on; none when it does neither.
  static std::optional<Rect> RectOf(const Object& object);
  Bitmap Screenshot();
  App& GetApp() { return m_app; }

  std::function<double()> frameDuration;  // for uneven frames
  // If set, runs each frame's logic, which it is given: to time it, or to draw after it.
  std::function<void(const Action& update)> runFrame;
  bool recording = false;
  std::vector<float> recorded;  // the mixed output while recording, left and right in turn
  std::vector<std::string> openedUrls;
  int vibrations = 0;
  LocalTime date;  // at the start of the app; the calendar runs on with real time

 private:
  Platform MakePlatform();

  HeadlessOptions m_options;
  std::unique_ptr<Display> m_display;
  App m_app;
  SilentSpeaker m_speaker;
};

}  // namespace engine

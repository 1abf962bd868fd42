/*
 * Runs the app in a desktop window. RunInWindow opens the display, fills in a Platform for the App
 * and then loops: events, sound, update, drawing, present and a sleep that paces the frames.
 * EventPump passes the window's events on to InputQueue and the App, and FrameTimer measures what
 * each frame costs the main thread. The sound device and the icon's decoding run in futures, which
 * the loop polls without waiting for them.
 */
#include "engine/host/window_host.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <locale>
#include <map>
#include <random>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/host/app.h"
#include "engine/host/display.h"
#include "engine/host/folder_lock.h"
#include "engine/host/quit_signals.h"
#include "engine/host/speaker.h"
#include "engine/host/time.h"
#include "engine/input/input.h"
#include "engine/storage/resources.h"
#include "engine/storage/save_store.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Shifts the count by the zone's current offset from UTC, so that it reads as local wall time: two
// hours east, 7200 seconds are added and 10:00 UTC becomes 12:00.
LocalTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
}

// The separator of the user's number format; a locale that is not installed leaves the point.
std::string DecimalSeparator() {
  try {
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point());
  } catch (const std::runtime_error&) {
    return ".";
  }
}

// The first device that can rumble, if any, looked for at the first pulse.
class Rumble {
 public:
  ~Rumble() {
    if (m_device) SDL_HapticClose(m_device);
  }
  void Pulse() {
    // The flag is set before the search, so a search that finds nothing is not repeated and later
    // pulses do nothing.
    if (!std::exchange(m_searched, true) && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      m_device = SDL_HapticOpen(0);
      if (m_device) SDL_HapticRumbleInit(m_device);
    }
    if (m_device) SDL_HapticRumblePlay(m_device, 0.3f, 15);
  }

 private:
  SDL_Haptic* m_device = nullptr;
  bool m_searched = false;
};

// The platform's vibrate keeps a reference to `rumble`, which therefore has to outlive it.
Platform DesktopPlatform(const WindowOptions& options, const Display& display, Rumble& rumble) {
  Platform platform{
      .screenSize = display.FrameSize(),
      .safeArea = {Vec2(0), display.FrameSize()},
      .refreshRate = display.RefreshRate(),
      .dataFolder = options.dataFolder,
      .resourceFolder = options.resourceFolder,
      .startAddress = options.startAddress,
      .decimalSeparator = DecimalSeparator(),
      .isRealTime = true,
      .now = LocalNow,
      .utcNow = [] { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); },
      .browse = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
      .vibrate = [&rumble] { rumble.Pulse(); },
  };
  // The list is in the user's order of preference, so its first entry counts. An entry may lack a
  // country, as plain "en" does.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales->language) platform.language = locales->language;
    if (locales->language && locales->country) platform.country = locales->country;
    SDL_free(locales);
  }
  return platform;
}

// The main thread's time on the frame being made, paused while it sleeps.
class FrameTimer {
 public:
  // Adds the span since the last Resume, so the two have to take turns.
  void Pause() {
    m_times.wall += std::chrono::duration<double>(SteadyClock::now() - m_wallStart).count();
    m_times.cpu += ThreadNow() - m_cpuStart;
  }
  void Resume() {
    m_wallStart = SteadyClock::now();
    m_cpuStart = ThreadNow();
  }
  // Presents, and starts on the next frame. The present's own work counts, but not its waits.
  FrameTimes Present(Gpu& gpu, bool verticalSync) {
    Pause();
    FrameTimes times = std::exchange(m_times, {});
    // Resume reads the CPU clock right after the present, so the difference is the present's own
    // work. A present that lasts 12 ms with 1 ms of work adds 1 ms to both sums.
    const double cpuStart = ThreadNow();
    gpu.Present(verticalSync);
    Resume();
    times.wall += m_cpuStart - cpuStart;
    times.cpu += m_cpuStart - cpuStart;
    return times;
  }

 private:
  FrameTimes m_times;
  SteadyClock::time_point m_wallStart = SteadyClock::now();
  double m_cpuStart = ThreadNow();
};

// Turns the window's events into the app's input.
class EventPump {
 public:
  explicit EventPump(App& app) : m_app(app) {}

  void Run() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  }

 private:
  void Handle(const SDL_Event& event) {
    InputQueue& input = InputQueue::Get();
    switch (event.type) {
      case SDL_QUIT:
        Platform::Get().quitRequested = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        m_app.SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) m_app.SetPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          m_app.SetPaused(false);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        // The window counts y from the top and the input from the bottom: on a screen 960 high,
        // 100 becomes 860.
        input.Finger(0, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                     {event.button.x, Screen::Height() - event.button.y});
        break;
      case SDL_MOUSEMOTION:
        m_mouse = {event.motion.x, Screen::Height() - event.motion.y};
        if (event.motion.state & SDL_BUTTON_LMASK) input.Finger(0, TouchPhase::Moved, m_mouse);
        break;
      case SDL_MOUSEWHEEL:
        input.Wheel(m_mouse, event.wheel.preciseY);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        HandleFinger(event.tfinger);
        break;
      case SDL_TEXTINPUT:
        input.Type(event.text.text);
        break;
      case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
      default:
        break;
    }
  }

  void HandleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    if (event.type == SDL_FINGERDOWN) {
      // Gives the new finger the lowest free number: with 0 and 2 held down it becomes 1.
      int id = 0;
      while (std::ranges::any_of(m_fingers, [id](const auto& finger) { return finger.second == id; })) ++id;
      m_fingers[event.fingerId] = id;
    }
    const auto finger = m_fingers.find(event.fingerId);
    if (finger == m_fingers.end()) return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // Finger positions are shares of the window, y downwards: (0.25, 0.1) on 540x960 becomes (135,
    // 864).
    InputQueue::Get().Finger(finger->second, phase, Vec2(event.x, 1 - event.y) * Screen::Size());
    if (phase == TouchPhase::Ended) m_fingers.erase(finger);
  }

  static void HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // A held key repeats, which would go back several times, so only its first event counts;
    // backspace and return may repeat.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) InputQueue::Get().Back();
    if (key == SDLK_BACKSPACE) InputQueue::Get().Type("\b");
    if (key == SDLK_RETURN) InputQueue::Get().Type("\n");
  }

  App& m_app;
  Vec2 m_mouse{0};
  std::map<SDL_FingerID, int> m_fingers;
};

}  // namespace

void RunInWindow(const WindowOptions& options, const Action& start) {
  QuitOnSignals();
  FolderLock folder(options.dataFolder);
  if (!folder.IsHeld() && folder.HandOver(options.startAddress)) return;
  // These libraries start slowly, and so does the window: let them do it side by side.
  std::future<void> warmUp = std::async(std::launch::async, [] {
    Mixer::Prepare();
    SaveStore("").WithValue("", "", "");
  });
  Display display(options.title, options.size, false);
  warmUp.get();
  Rumble rumble;
  App app(DesktopPlatform(options, display, rumble), std::random_device()());
  EventPump events(app);
  // The sound device opens beside the frames: until it has, the mixer is kept in time without one.
  std::future<std::unique_ptr<Speaker>> opening =
      std::async(std::launch::async, [&mixer = Mixer::Get()] { return std::make_unique<Speaker>(mixer); });
  // Locals are destroyed in reverse, so the speaker, and an opening still under way, whose future
  // waits for it, are finished before the app goes.
  std::unique_ptr<Speaker> speaker;
  SilentSpeaker silence;
  std::future<std::optional<Bitmap>> icon;
  bool isIconAsked = false;
  start();

  const Platform& platform = Platform::Get();
  auto last = SteadyClock::now(), due = last;
  FrameTimer timer;
  while (!platform.quitRequested && !QuitSignalled()) {
    const auto now = SteadyClock::now();
    const double delta = std::chrono::duration<double>(now - std::exchange(last, now)).count();
    // Taken before the events, which may change it: a pause that arrives now still lets this frame
    // finish, and a resume draws from the next one on.
    const bool wasPaused = app.IsPaused();
    if (wasPaused) app.Update(delta);  // real time must have moved on before anything hears of the resume
    events.Run();
    if (!wasPaused) {
      // Until Play is called the silent speaker pulls the mixer on this thread, so just one of the
      // two advances it.
      speaker ? speaker->Advance(delta) : void(silence.Advance(delta));
      app.Update(delta);
      display.GetGpu().Draw(app.Paint());
      if (options.afterDraw) options.afterDraw();
      const FrameTimes times = timer.Present(display.GetGpu(), platform.verticalSync);
      if (options.afterFrame) options.afterFrame(times);
    }
    // What the first frame does not need comes after it, made on other threads.
    if (!speaker && opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      (speaker = opening.get())->Play();
    // The bytes are read here, on the main thread, and only decoded on the other.
    if (!std::exchange(isIconAsked, true) && !options.icon.empty()) {
      icon = std::async(std::launch::async,
                        [bytes = Resources::Bytes(options.icon).value_or("")] { return Bitmap::Decode(bytes); });
    } else if (icon.valid() && icon.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      if (const std::optional<Bitmap> picture = icon.get()) display.SetIcon(*picture);
    }
    for (const std::string& link : folder.TakeLinks()) {
      platform.addressOpened(link);
      display.Raise();
    }
    platform.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // At least 1, since the rate divides below. A paused app still wakes 20 times a second to hear
    // of its resume.
    const int rate = app.IsPaused() ? 20 : std::max(platform.targetFrameRate, 1);
    // Counts from the previous due time, so small delays don't add up, but late frames are not
    // made up in a burst: at 60 a second, 100 ms is followed by 116.7, or by 130 if the clock is
    // there already.
    due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / rate), SteadyClock::now());
    timer.Pause();
    std::this_thread::sleep_until(due);
    timer.Resume();
  }
}

std::optional<Int2> ParseSize(const std::string& text) {
  Int2 size(0);
  char rest = 0;
  // The last conversion catches what follows the size: "540x960" gives 2, while "540x960p" gives 3
  // and is refused. Five digits at most per side keep the numbers from overflowing.
  const bool parsed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  return parsed && std::min(size.x, size.y) >= kSmallestSide && std::max(size.x, size.y) <= kLargestSide
             ? std::optional(size)
             : std::nullopt;
}

std::string ProgramFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
  // The path ends in a separator, and parent_path takes off just that: "/opt/game/" becomes
  // "/opt/game".
  return folder ? std::filesystem::path(folder.get()).parent_path() : ".";
}

}  // namespace engine

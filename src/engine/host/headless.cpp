/*
 * Drives an app by hand: a frame mixes its sound into a buffer, then runs the app's logic. Opened
 * addresses and vibrations are noted in fields instead of reaching a device. Input goes through
 * the shared InputQueue, and places pass through FlipY between the caller's y-down pixels and the
 * engine's y-up ones.
 */
#include "engine/host/headless.h"

#include "engine/host/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {
Vec2 FlipY(Vec2 place) { return {place.x, Screen::Size().y - place.y}; }
}  // namespace

// The order of the members matters: MakePlatform reads m_options, and the display is made before
// the app and destroyed after it.
Headless::Headless(const HeadlessOptions& options)
    : date(options.date),
      m_options(options),
      m_display(options.draws ? std::make_unique<Display>("", options.size, true) : nullptr),
      m_app(MakePlatform(), options.seed) {}

Platform Headless::MakePlatform() {
  return {
      .screenSize = m_options.size,
      .safeArea = {Vec2(0), m_options.size},
      .refreshRate = m_options.fps,
      .dataFolder = m_options.dataFolder,
      .resourceFolder = m_options.resourceFolder,
      .now = [this] { return date + std::chrono::seconds(static_cast<std::int64_t>(Time::RealNow())); },
      .browse =
          [this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
          },
      .vibrate = [this] { ++vibrations; },
  };
}

void Headless::Frame(double seconds) {
  // Mixed before the update, so a sound that the update starts is first heard in the next frame's
  // block.
  const std::span<const float> mixed = m_speaker.Advance(seconds);
  if (recording) recorded.insert(recorded.end(), mixed.begin(), mixed.end());
  const Action update = [&] { m_app.Update(seconds); };
  runFrame ? runFrame(update) : update();
}

void Headless::Step(double seconds) {
  // The slack absorbs rounding: at 60 fps, Step(0.05) ends after three frames even if their sum
  // falls just short of 0.05.
  const double end = Time::RealNow() + seconds - 1e-4;
  do {
    Frame();
  } while (Time::RealNow() < end);
}

void Headless::Down(int finger, Vec2 place) { InputQueue::Get().Finger(finger, TouchPhase::Began, FlipY(place)); }
void Headless::Move(int finger, Vec2 place) { InputQueue::Get().Finger(finger, TouchPhase::Moved, FlipY(place)); }
void Headless::Up(int finger) { InputQueue::Get().Lift(finger); }
void Headless::Back() { InputQueue::Get().Back(); }
void Headless::Type(const std::string& text) { InputQueue::Get().Type(text); }

Vec2 Headless::PlaceOf(Vec2 world) { return FlipY(Camera::Main().WorldToScreen(world)); }

std::optional<Rect> Headless::RectOf(const Object& object) {
  Rect world;
  if (object.Get<Widget>()) {
    world = object.WorldRect();
  } else if (const auto* collider = object.Get<Collider>()) {
    world = collider->WorldBounds();
  } else if (const auto* renderer = object.Get<Renderer>()) {
    world = object.ToWorld()(renderer->LocalBounds());
  } else {
    return std::nullopt;
  }
  // The flip swaps top and bottom, so the world's upper left corner becomes the minimum: on a 960
  // pixel screen, heights 900 and 800 become 60 and 160.
  return Rect{PlaceOf({world.min.x, world.max.y}), PlaceOf({world.max.x, world.min.y})};
}

Bitmap Headless::Screenshot() {
  if (!m_display) throw std::logic_error("this app does not draw");
  m_display->GetGpu().Draw(m_app.Paint());
  return m_display->GetGpu().ReadFrame();
}

}  // namespace engine

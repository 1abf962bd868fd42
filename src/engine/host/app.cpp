#include "engine/host/app.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/anim/tween.h"
#include "engine/audio/mixer.h"
#include "engine/base/app_state.h"
#include "engine/base/random.h"
#include "engine/host/dispatcher.h"
#include "engine/host/time.h"
#include "engine/net/http.h"
#include "engine/render/painter.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/loader.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr double kFrameAfterLoad = 1.0 / 30;  // seconds; the rest of the time that a scene took to build is skipped

#ifdef __GLIBC__
// Decoded pictures and sounds are large and short-lived; left to itself, the allocator would keep their memory.
// This has to come before any thread runs.
[[maybe_unused]] const bool kAllocatorTuned = [] {
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 32 << 20);  // the graphics driver takes and frees several MiB in every frame
  mallopt(M_ARENA_MAX, 1);              // only the main arena is trimmed whole
  return true;
}();
#endif

void FinishWrites() {
  DataFolder::FinishWrites();
  Prefs::SaveChanges(true);
  DataFolder::FinishWrites();
}

}  // namespace

// On a thread of its own: with a large screen's heap it takes 10-15 ms, which would have held up a frame. One asked
// for while another runs follows it. Without real time, as in tests, it is done at once.
void App::ReturnFreedMemory() {
#ifdef __GLIBC__
  if (!Platform::Get().isRealTime) return (void)malloc_trim(0);
  const std::scoped_lock lock(m_returning.mutex);
  m_returning.isAsked = true;
  if (std::exchange(m_returning.isRunning, true)) return;
  m_returning.done = std::async(std::launch::async, [&returning = m_returning] {
    std::unique_lock lock(returning.mutex);
    while (std::exchange(returning.isAsked, false)) {
      lock.unlock();
      malloc_trim(0);
      lock.lock();
    }
    returning.isRunning = false;
  });
#endif
}

App::App(Platform platform, std::uint32_t seed) {
  detail::EndAppState();  // whatever was touched while no app ran
  Platform::Get() = std::move(platform);
  Random::Seed(seed);
  Resources::Open(Platform::Get().resourceFolder);
  // Made now so that they end after everything that uses them.
  Dispatcher::Main();
  DataFolder::FinishWrites();
  Mixer::Get();
}

App::~App() {
  if (m_returning.done.valid()) m_returning.done.wait();
  SceneTree::Get().Quit();
  detail::DropEndedRoutines();
  SceneTree::Get().FreeDestroyed();
  FinishWrites();
  detail::EndAppState();
}

void App::Update(double wallDelta) {
  Clock& clock = AppState<Clock>();
  if (m_paused) return clock.Skip(wallDelta);
  if (m_builtScene && wallDelta > kFrameAfterLoad)
    clock.Skip(std::exchange(wallDelta, kFrameAfterLoad) - kFrameAfterLoad);
  clock.Advance(wallDelta, Mixer::Get().ReadPositions());

  SceneTree& tree = SceneTree::Get();
  InputQueue::Get().BeginFrame();
  // What the last scene freed goes back on the frame after the one that built the new scene, which has enough to do,
  // and in place of the uploads, which wait a frame.
  if (m_builtScene) {
    ReturnFreedMemory();
  } else if (Platform::Get().isRealTime) {
    Loader::FinishReady();
  }
  m_builtScene = detail::AdvanceSceneLoad();
  tree.RunStarts();
  Dispatcher::Main().RunPosted();
  Http::Poll();
  detail::RouteTouches();
  tree.RunUpdates();
  detail::ResumeRoutines(false);
  detail::AdvanceTweens();
  tree.RunStarts();
  detail::ResumeRoutines(true);
  Dispatcher::Main().RunPosted();
  tree.RunStarts();

  detail::DropEndedRoutines();
  tree.FreeDestroyed();
  Mixer::Get().Commit();
  Prefs::SaveChanges();
}

const DrawList& App::Paint() {
  PaintScene(m_drawList);
  return m_drawList;
}

void App::SetPaused(bool paused) {
  if (std::exchange(m_paused, paused) == paused) return;
  Mixer::Get().SetFrozen(true);
  Mixer::Get().ReadPositions();
  InputQueue::Get().CancelAll();
  SceneTree::Get().NotifyPause(paused);
  Mixer::Get().Commit();
  Mixer::Get().SetFrozen(paused);
  if (paused) FinishWrites();
}

}  // namespace engine

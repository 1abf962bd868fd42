#include "engine/scene/scenes.h"

#include <map>

#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/host/platform.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/storage/loader.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

struct State {
  std::map<int, SceneInfo> scenes;
  std::map<std::string, Template> templates;
  int active = -1;
  std::shared_ptr<SceneLoad> load;
  bool inBackground = false;
  std::optional<Resources::Held> incoming;
  Resources::Held current;
  std::map<int, Resources::Held> kept;
  int mostPending = 0;
  int sweepsDue = 0;  // at the start of the next frames, after the scene changed what it needs
  std::vector<std::string> needsAfterSweeps;
  Signal<int> changed, loaded;
};

State& state() { return AppState<State>(); }

std::shared_ptr<SceneLoad> Request(int index, bool inBackground) {
  auto load = std::make_shared<SceneLoad>(SceneLoad{.index = index});
  if (!state().scenes.contains(index)) {
    Log::Error("there is no scene " + std::to_string(index));
    return load;
  }
  state().load = load;
  state().inBackground = inBackground;
  state().incoming.reset();
  state().mostPending = 0;
  return load;
}

// Pictures and sounds that nothing needs and that nothing drew or played since the last sweep give up their memory.
void Sweep() {
  State& s = state();
  // So are the pictures of what is kept across scenes, such as the ad screens, which show without loading.
  Resources::Held lasting;
  SceneTree::Get().Lasting().ForEachComponent(true, [&](Component& component) {
    if (const Renderer* renderer = component.AsRenderer(); renderer && renderer->Picture())
      lasting.push_back(renderer->Picture());
  });
  std::vector<const Resources::Held*> needed{&s.current, &lasting};
  for (const auto& [index, held] : s.kept) needed.push_back(&held);
  Resources::ForgetUnused(needed);
}

void Activate(SceneLoad& load) {
  State& s = state();
  const SceneInfo& scene = s.scenes.at(load.index);
  s.current = *std::exchange(s.incoming, std::nullopt);
  if (scene.keepsPreloaded) s.kept.try_emplace(load.index, s.current);
  s.active = load.index;
  Camera::Main() = Camera();
  SceneTree::Get().ReplaceScene(scene.name, scene.build);
  load.progress = 1;
  load.isDone = true;
  s.changed(load.index);
  s.loaded(load.index);
  detail::DropEndedRoutines();
  SceneTree::Get().FreeDestroyed();
  SceneTree::Get().RunStarts();
  s.sweepsDue = 0;
  s.needsAfterSweeps.clear();
  Resources::UnloadUnused();
  Sweep();
}

}  // namespace

bool detail::AdvanceSceneLoad() {
  State& s = state();
  if (!s.load && s.sweepsDue > 0) {
    Sweep();
    if (--s.sweepsDue == 0) s.current = Resources::Preload(std::exchange(s.needsAfterSweeps, {}), false);
  }
  if (!s.load) return false;
  if (!s.incoming) {
    const auto& preload = s.scenes.at(s.load->index).preload;
    s.incoming = Resources::Preload(preload ? preload() : std::vector<std::string>());
    if (s.inBackground) Font::Get().WarmUp();
  }
  if (s.inBackground) {
    if (!Platform::Get().isRealTime) Loader::FinishAll();
    const int pending = Loader::PendingCount();
    s.mostPending = std::max({s.mostPending, pending, 1});
    const float share = 1 - static_cast<float>(pending) / static_cast<float>(s.mostPending);
    s.load->progress = std::max(s.load->progress, SceneLoad::kReady * share);
    if (pending > 0 || !s.load->allowActivation) return false;
  }
  Activate(*std::exchange(s.load, nullptr));
  return true;
}

namespace Scenes {

void Register(int index, SceneInfo scene) { state().scenes[index] = std::move(scene); }
int Count() { return state().scenes.empty() ? 0 : state().scenes.rbegin()->first + 1; }

std::optional<std::string> Name(int index) {
  const auto scene = state().scenes.find(index);
  return scene == state().scenes.end() ? std::nullopt : std::optional(scene->second.name);
}

std::optional<int> IndexOf(std::string_view name) {
  for (const auto& [index, scene] : state().scenes) {
    if (scene.name == name) return index;
  }
  return std::nullopt;
}

void Load(int index) { Request(index, false); }
std::shared_ptr<SceneLoad> LoadAsync(int index) { return Request(index, true); }

void ChangeNeeds(const std::vector<std::string>& prefixes) {
  State& s = state();
  // What is new is made once what is no longer needed has gone, so that the scene never holds both. The first sweep
  // finds what the frame before this one drew, the second what no frame since has drawn.
  s.current = Resources::Hold(prefixes);
  s.needsAfterSweeps = prefixes;
  s.sweepsDue = 2;
}
int ActiveIndex() { return state().active; }
Object& Root() { return SceneTree::Get().Scene(); }
Signal<int>& Changed() { return state().changed; }
Signal<int>& Loaded() { return state().loaded; }

}  // namespace Scenes

namespace Templates {

void Register(const std::string& path, std::function<void(Object&)> build) {
  state().templates[path] = {path.substr(path.rfind('/') + 1), std::move(build)};
}

Template Find(const std::string& path) {
  const auto found = state().templates.find(path);
  return found == state().templates.end() ? Template() : found->second;
}

void Remove(const std::string& path) { state().templates.erase(path); }

}  // namespace Templates
}  // namespace engine

#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/scene/object.h"

namespace engine {

struct SceneInfo {
  std::string name;
  std::function<void(Object& root)> build;
  // The starts of the resource paths that the scene needs at any time, so that no frame in play waits for a file.
  std::function<std::vector<std::string>()> preload = nullptr;
  // What it preloads stays loaded once it has been shown, for a scene that is passed through on every way.
  bool keepsPreloaded = false;
};

// A scene on its way in. Progress stops at 0.9 for as long as activation is held.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  int index = 0;
  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

// One scene is loaded at a time. A load takes effect at the start of a frame and replaces any earlier request.
namespace Scenes {

void Register(int index, SceneInfo scene);
int Count();
std::optional<std::string> Name(int index);
std::optional<int> IndexOf(std::string_view name);

void Load(int index);
std::shared_ptr<SceneLoad> LoadAsync(int index);
// For a scene whose later part shows other pictures than its start: what `prefixes` no longer names goes once two
// frames have passed without drawing it, and then what it newly names is made in the background.
void ChangeNeeds(const std::vector<std::string>& prefixes);

int ActiveIndex();  // -1 before the first load
Object& Root();
// Both pass the new scene's build index, after it is built and before anything in it starts.
Signal<int>& Changed();
Signal<int>& Loaded();

}  // namespace Scenes

// Templates by resource path. Their objects are named after the path's last part.
namespace Templates {
void Register(const std::string& path, std::function<void(Object&)> build);
Template Find(const std::string& path);  // empty when there is none
void Remove(const std::string& path);
}  // namespace Templates

namespace detail {
// True when a scene was built.
bool AdvanceSceneLoad();
}  // namespace detail

}  // namespace engine

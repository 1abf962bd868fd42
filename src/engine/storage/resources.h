#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Clip;
class Sprite;
struct Rig;

// The built-in resources, by path without extension. Only what the bake listed can be named, so no path leads outside
// them. What has been loaded is kept until a scene change finds it unused.
namespace Resources {

// Throws when the folder holds no baked resources.
void Open(const std::string& folder);

// These log an error for a missing resource. `file` has its extension.
std::shared_ptr<const Sprite> GetSprite(const std::string& path);
// The same picture, decoded only once it is drawn or asked for: as data names it.
std::shared_ptr<const Sprite> FindSprite(const std::string& path);
std::shared_ptr<const Rig> GetRig(const std::string& path);
bool Has(const std::string& file);

// These give none for a missing resource.
std::shared_ptr<const Clip> GetClip(const std::string& path);
std::vector<std::shared_ptr<const Clip>> GetClips(const std::string& folder);  // sorted by name
std::optional<std::string> Text(const std::string& path);                      // a ".json" file
std::optional<std::string> Bytes(const std::string& file);
// The files whose path starts with `prefix`, sorted, with their extensions.
std::vector<std::string> List(const std::string& prefix);

// Starts loading everything whose path starts with one of the prefixes; it stays loaded while the result is kept.
// Pictures made for a list that a scene changes while it runs are not counted as loads: no frame waits for them.
using Held = std::vector<std::shared_ptr<const void>>;
Held Preload(const std::vector<std::string>& prefixes, bool countsLoads = true);
// Of the same, only what is loaded already; nothing is made.
Held Hold(const std::vector<std::string>& prefixes);
// The textures of the pictures, and the samples of the long sounds, that someone still holds but that have been neither
// drawn, played nor asked for since the last call, and are neither among `needed` nor of a rig that is kept, go until
// they are used again. Says how many went.
int ForgetUnused(const std::vector<const Held*>& needed);
void UnloadUnused();

// For tests: gives a text or sound file other bytes, or with none makes any file missing.
void Override(const std::string& file, std::optional<std::string> bytes);

}  // namespace Resources
}  // namespace engine

/*
 * Serves the game's files by path, each loaded when first asked for and then shared. Open must run
 * first, as it fills the map of known files from the index, and Cached gives null for a name
 * outside that map. The getters for sprites, clips and texts add an extension and go through
 * Cached, which keeps one reference in the file's entry, while parsed rigs sit in a map of their
 * own. The references that callers hold, such as a Held, are what UnloadUnused counts to decide
 * what may go.
 */
#include "engine/storage/resources.h"

#include "engine/anim/rig.h"
#include "engine/audio/clip.h"
#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/loader.h"
#include "engine/storage/record_json.h"

namespace engine::Resources {
namespace {

struct Entry {
  Sprite::Shape shape;
  std::int64_t frames = 0;  // of a sound
  std::optional<std::string> replacement;
  std::shared_ptr<const void> loaded;
  bool lasting = false;
};

struct State {
  std::string folder;
  std::map<std::string, Entry> files;
};

State& state() { return AppState<State>(); }

std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The cast at the end is unchecked, so each extension must be asked for with one T: Sprite for
// .png, Clip for .ogg and std::string for .json. A load that gives null is not remembered and runs
// again at the next request.
template <class T, class Load>
std::shared_ptr<const T> Cached(const std::string& file, Load load, bool counts = true) {
  const auto found = state().files.find(file);
  if (found == state().files.end()) return nullptr;
  Entry& entry = found->second;
  if (!entry.loaded) {
    if (counts) Loader::CountLoad(file);
    entry.loaded = load(entry, state().folder + "/" + file);
  }
  return std::static_pointer_cast<const T>(entry.loaded);
}

std::optional<std::string> ReadEntry(const Entry& entry, const std::string& fullPath) {
  return entry.replacement ? entry.replacement : Files::Read(fullPath);
}

std::shared_ptr<const std::string> GetText(const std::string& path) {
  return Cached<std::string>(path + ".json", [](Entry& entry, const std::string& fullPath) {
    auto text = ReadEntry(entry, fullPath);
    // Makes UnloadUnused leave the text in place even when no caller holds it.
    entry.lasting = true;
    return text ? std::make_shared<std::string>(std::move(*text)) : nullptr;
  });
}

// A rig's entry holds its text, so the parsed rigs are kept apart.
using Rigs = std::map<std::string, RigRef>;

// On any thread, as long as no file is overridden meanwhile; nothing is kept.
Rig::TextReader BackgroundReader() {
  // The map is captured by reference, so it must not gain or lose entries while the reader is in
  // use. ReadEntry looks at `replacement` alone, so the main thread may fill in `loaded`
  // meanwhile.
  return [&files = std::as_const(state().files), folder = state().folder](const std::string& path) {
    const auto found = files.find(path + ".json");
    return found == files.end() ? std::nullopt : ReadEntry(found->second, folder + "/" + found->first);
  };
}

// Parsed in the background; `held` has the rig once it is done.
std::shared_ptr<const void> PreloadRig(const std::string& path) {
  // A cell that the caller holds before the rig exists. The finish fills it, and from then on the
  // rig counts as used for as long as the cell is held.
  auto held = std::make_shared<RigRef>(AppState<Rigs>()[path]);
  if (*held) return held;
  const auto parsed = std::make_shared<Rig::Unpictured>();
  Loader::Start([=, read = BackgroundReader()] { *parsed = Rig::Parse(path, read); },
                [=] {
                  RigRef& rig = AppState<Rigs>()[path];
                  // GetRig or another preload may have put a rig here meanwhile; that one is kept,
                  // so that its users share one rig.
                  if (!rig) rig = Rig::WithPictures(std::move(*parsed));
                  *held = rig;
                });
  return held;
}

}  // namespace

void Open(const std::string& folder) {
  const Json index = Json::parse(Files::Read(folder + "/index").value_or(""), nullptr, false);
  if (!index.is_object()) throw std::runtime_error("the game's resources are missing from " + folder);
  state().folder = folder;
  for (const auto& [file, facts] : index.items()) {
    if (file.ends_with(".half") || file.ends_with(".quarter")) continue;
    // Indexing creates the entry, so Has and List know a file even when none of its facts are read
    // below.
    Sprite::Shape& shape = state().files[file].shape;
    if (facts.contains("frames")) ReadValue(facts["frames"], state().files[file].frames);
    // A size marks a picture, which is expected to state its pivot, borders and density too;
    // levels and halvings may be missing and then keep their defaults.
    if (!facts.contains("size")) continue;
    ReadValue(facts["size"], shape.size);
    ReadValue(facts["pivot"], shape.pivot);
    ReadValue(facts["borderMin"], shape.borderMin);
    ReadValue(facts["borderMax"], shape.borderMax);
    ReadValue(facts["density"], shape.density);
    if (facts.contains("levels")) ReadValue(facts["levels"], shape.levels);
    if (facts.contains("halvings")) ReadValue(facts["halvings"], shape.halvings);
  }
}

bool Has(const std::string& file) { return state().files.contains(file); }

SpriteRef GetSprite(const std::string& path) {
  SpriteRef sprite = Cached<Sprite>(path + ".png", [&](const Entry& entry, const std::string& fullPath) {
    return Sprite::FromFile(LastPart(path), fullPath, entry.shape);
  });
  sprite ? sprite->Use() : Log::Error("there is no sprite " + path);
  return sprite;
}

SpriteRef FindSprite(const std::string& path) {
  // Nothing is read yet; its first use counts as its load.
  SpriteRef sprite = Cached<Sprite>(
      path + ".png",
      [&](const Entry& entry, const std::string& fullPath) {
        return Sprite::FromFile(LastPart(path), fullPath, entry.shape, false);
      },
      false);
  if (!sprite) Log::Error("there is no sprite " + path);
  return sprite;
}

RigRef GetRig(const std::string& path) {
  RigRef& rig = AppState<Rigs>()[path];
  if (!rig) rig = Rig::Load(path);
  return rig;
}

ClipRef GetClip(const std::string& path) {
  ClipRef clip = Cached<Clip>(path + ".ogg", [&](const Entry& entry, const std::string& fullPath) {
    return entry.replacement ? Clip::FromBytes(LastPart(path), *entry.replacement)
                             : Clip::FromFile(LastPart(path), fullPath, entry.frames);
  });
  if (clip) clip->Use();
  return clip;
}

std::vector<ClipRef> GetClips(const std::string& folder) {
  std::vector<ClipRef> clips;
  for (const std::string& file : List(folder + "/")) {
    if (!file.ends_with(".ogg")) continue;
    if (ClipRef clip = GetClip(file.substr(0, file.size() - 4))) clips.push_back(std::move(clip));
  }
  return clips;
}

std::optional<std::string> Text(const std::string& path) {
  const auto text = GetText(path);
  return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::string> Bytes(const std::string& file) {
  if (!Has(file)) return std::nullopt;
  Loader::CountLoad(file);
  return ReadEntry(state().files.at(file), state().folder + "/" + file);
}

std::vector<std::string> List(const std::string& prefix) {
  std::vector<std::string> files;
  // Names are sorted, so those with the prefix lie side by side: the walk starts at the first name
  // not below the prefix and stops at the first that lacks it.
  for (auto file = state().files.lower_bound(prefix); file != state().files.end(); ++file) {
    if (!file->first.starts_with(prefix)) break;
    files.push_back(file->first);
  }
  return files;
}

Held Hold(const std::vector<std::string>& prefixes) {
  Held held;
  for (const std::string& prefix : prefixes) {
    for (const std::string& file : List(prefix)) {
      // Takes what is loaded already and loads nothing. For a rig this is its text, not the parsed
      // rig.
      if (const auto& loaded = state().files.at(file).loaded) held.push_back(loaded);
    }
  }
  return held;
}

Held Preload(const std::vector<std::string>& prefixes, bool countsLoads) {
  Held held;
  for (const std::string& prefix : prefixes) {
    for (const std::string& file : List(prefix)) {
      const std::string path = file.substr(0, file.rfind('.'));
      if (file.ends_with(".png") && countsLoads) held.push_back(GetSprite(path));
      if (file.ends_with(".png") && !countsLoads) {
        SpriteRef sprite = FindSprite(path);
        sprite->Prepare();
        held.push_back(std::move(sprite));
      }
      if (file.ends_with(".ogg")) held.push_back(GetClip(path));
      // Tested before ".json", which such a name ends with too. `path` has lost one extension and
      // loses the second here: "a/b.rig.json" gives "a/b.rig", then "a/b".
      if (file.ends_with(".rig.json")) {
        held.push_back(PreloadRig(path.substr(0, path.rfind('.'))));
      } else if (file.ends_with(".json")) {
        held.push_back(GetText(path));
      }
    }
  }
  return held;
}

void UnloadUnused() {
  // Rigs go first: their skins hold sprites, which would otherwise still count as used in the loop
  // below. A count of 0 is an entry without a rig, and 1 is the map's own reference.
  std::erase_if(AppState<Rigs>(), [](const auto& rig) { return rig.second.use_count() <= 1; });
  for (auto& [file, entry] : state().files) {
    if (!entry.lasting && entry.loaded.use_count() == 1) entry.loaded.reset();
  }
}

int ForgetUnused(const std::vector<const Held*>& needed) {
  // Addresses of what must stay, sorted further down for the binary searches. A preloaded rig
  // appears here as the address of its cell, which says nothing of its pictures, hence the walk
  // over the rigs.
  std::vector<const void*> held;
  for (const Held* scene : needed)
    for (const auto& resource : *scene) held.push_back(resource.get());
  // So are the pictures of every rig that is kept, whichever of its skins shows.
  for (const auto& [path, rig] : AppState<Rigs>()) {
    for (const auto& [skin, sprites] : rig ? rig->skins : decltype(rig->skins){})
      for (const SpriteRef& sprite : sprites) held.push_back(sprite.get());
  }
  std::ranges::sort(held);
  int forgotten = 0;
  for (auto& [file, entry] : state().files) {
    if (!entry.loaded) continue;
    if (file.ends_with(".png"))
      forgotten += std::static_pointer_cast<const Sprite>(entry.loaded)
                       ->Sweep(std::ranges::binary_search(held, entry.loaded.get()));
  }
  // The sounds too, the downloaded songs among them.
  return forgotten + Clip::SweepAll([&](const Clip& clip) {
           return std::ranges::binary_search(held, static_cast<const void*>(&clip));
         });
}

void Override(const std::string& file, std::optional<std::string> bytes) {
  Loader::FinishAll();  // what reads in the background reads the files as they are
  // Any rig may have been parsed from the old text, and which ones is not recorded, so all are
  // dropped and parsed again on demand.
  AppState<Rigs>().clear();
  // Erased rather than edited, so the cached object, shape and frame count of the old file go as
  // well; whoever holds the old object keeps it. Without `bytes` the file is then unknown to Has
  // and List.
  state().files.erase(file);
  if (bytes) state().files[file].replacement = std::move(bytes);
}

}  // namespace engine::Resources

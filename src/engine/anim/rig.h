#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/render/sprite.h"

namespace engine {

// The bones, pictures and animations of a cut-out figure. content/README.md describes its file.
struct Rig {
  // Design pixels and degrees, y up.
  struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};

    Affine ToAffine() const { return Affine::Of(position, rotation, scale); }
  };
  struct Bone {
    std::string name;
    int parent = -1;  // comes earlier in the list
    Pose pose;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    Pose pose;
    int picture = -1;
    Color color;
  };
  enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Picture };
  struct Key {
    float time, value;
    Ease ease;  // on the way to this key
  };
  struct Track {
    Channel channel;
    int target;    // a slot for Alpha and Picture, otherwise a bone
    float period;  // seconds after which the keys repeat; 0: they don't
    std::vector<Key> keys;

    float At(float time) const;
  };
  struct Animation {
    float duration = 0;
    std::vector<Track> tracks;
  };

  // From the resource `path` + ".rig.json". None, with a logged error, when it is missing or wrong.
  static std::shared_ptr<const Rig> Load(const std::string& path);

  // The same in two halves, so that the first can run on any thread with a reader that can.
  struct Unpictured;
  using TextReader = std::function<std::optional<std::string>(const std::string& path)>;  // of a ".json" file
  static Unpictured Parse(const std::string& path, const TextReader& read);
  // Finds the pictures. On the main thread.
  static std::shared_ptr<const Rig> WithPictures(Unpictured parsed);

  std::vector<Bone> bones;
  std::vector<Slot> slots;  // back to front
  std::map<std::string, Animation> animations;
  std::map<std::string, std::vector<SpriteRef>> skins;  // each skin's pictures
  std::string defaultSkin;
};

struct Rig::Unpictured {
  Rig rig;
  std::map<std::string, std::vector<std::string>> skins;  // each skin's picture paths
  std::string error;                                      // when it could not be read
};

using RigRef = std::shared_ptr<const Rig>;

}  // namespace engine

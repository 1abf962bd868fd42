#pragma once

#include <map>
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

  std::vector<Bone> bones;
  std::vector<Slot> slots;  // back to front
  std::map<std::string, Animation> animations;
  std::map<std::string, std::vector<SpriteRef>> skins;  // each skin's pictures
  std::string defaultSkin;
};

using RigRef = std::shared_ptr<const Rig>;

}  // namespace engine

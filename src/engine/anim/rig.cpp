/*
 * Reads a rig from JSON texts in two stages. Parse merges a file over those it extends and turns
 * the result into bones, slots and tracks, with pictures as numbers and a failure as an error
 * text; WithPictures then fetches the sprites of each skin. Names become indices on the way, so
 * the reading order matters: bones, slots, animations, skins. Track::At evaluates one finished
 * track at a given time.
 */
#include "engine/anim/rig.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/storage/record_json.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

template <class T>
int IndexOf(const std::vector<T>& items, const std::string& name) {
  const auto item = std::ranges::find(items, name, &T::name);
  if (item == items.end()) throw std::runtime_error("nothing is called " + name);
  return static_cast<int>(item - items.begin());
}

// An entry of the same name is changed; a new one goes to the end, or "before" the one it names.
void MergeByName(Json& list, const Json& entries) {
  const auto find = [&](const Json& name) {
    return std::find_if(list.begin(), list.end(), [&](const Json& entry) { return entry.at("name") == name; });
  };
  for (const Json& entry : entries) {
    Json merged = entry;
    // The update replaces only the fields that the entry gives. Without "before" the old entry
    // keeps its place; with it, the updated copy is taken out and inserted again in front of the
    // named one, or at the end if that name is not found.
    if (const auto old = find(entry.at("name")); old != list.end()) {
      old->update(entry);
      if (!entry.contains("before")) continue;
      merged = *old;
      list.erase(old);
    }
    list.insert(entry.contains("before") ? find(entry["before"]) : list.end(), merged);
  }
}

void MergeFile(Json& rig, const std::string& path, const Rig::TextReader& read, int depth) {
  const auto text = read(path + ".rig");
  // The depth limit ends a chain of files that extend each other in a circle.
  if (!text || depth > 8) throw std::runtime_error("cannot read " + path);
  const Json file = Json::parse(*text);
  // Bases are merged first and in their listed order, so a later base overrides an earlier one and
  // the file itself overrides them all.
  for (const Json& base : file.value("extends", Json::array())) MergeFile(rig, base, read, depth + 1);
  for (const auto& [key, value] : file.items()) {
    if (key == "bones" || key == "slots") {
      MergeByName(rig[key], value);
    } else if (key == "animations") {
      // An animation of the same name is replaced as a whole, not merged track by track.
      rig[key].update(value);
    } else {
      rig[key] = value;
    }
  }
}

Rig::Pose ReadPose(const Json& json) {
  // The fallback for both axes: a scale of 2 with a scaleX of 3 gives (3, 2).
  const float scale = json.value("scale", 1.0f);
  return {{json.value("x", 0.0f), json.value("y", 0.0f)},
          json.value("rotation", 0.0f),
          {json.value("scaleX", scale), json.value("scaleY", scale)}};
}

class RigReader {
 public:
  RigReader(const std::string& path, const Rig::TextReader& read) {
    MergeFile(m_json, path, read, 0);
    m_beat = m_json.value("beat", 1.0f);
  }

  Rig::Unpictured Read() {
    for (const Json& bone : m_json["bones"]) {
      // Only bones already read can be found, so a parent must stand before its children in the
      // merged list; otherwise IndexOf throws.
      const int parent = bone.contains("parent") ? IndexOf(m_rig.bones, bone["parent"]) : -1;
      m_rig.bones.push_back({bone.at("name"), parent, ReadPose(bone)});
    }
    for (const Json& slot : m_json["slots"]) {
      Color color;
      if (slot.contains("color")) ReadValue(slot["color"], color);
      m_rig.slots.push_back({slot.at("name"), IndexOf(m_rig.bones, slot.at("bone")), ReadPose(slot),
                             Picture(slot.value("sprite", "")), color.WithAlpha(slot.value("alpha", 1.0f))});
    }
    for (const auto& [name, json] : m_json["animations"].items()) {
      Rig::Animation& animation = m_rig.animations[name];
      // With a beat of 0.5, 4 beats and 0.25 seconds make 2.25 seconds.
      animation.duration = json.value("beats", 0.0f) * m_beat + json.value("seconds", 0.0f);
      AddTracks(animation, json, 0);
    }
    const std::vector<std::string> skins = m_json.value("skins", Json::array({""}));
    m_rig.defaultSkin = m_json.value("skin", skins.at(0));
    Rig::Unpictured unpictured{std::move(m_rig), {}};
    // Must come after the slots and animations, because both add paths to m_pictures.
    for (const std::string& skin : skins) unpictured.skins[skin] = SkinPictures(skin);
    return unpictured;
  }

 private:
  // Numbers each distinct path, with its skin token still in place. SkinPictures keeps the order,
  // so one number points to the matching picture in every skin; -1 stands for no picture.
  int Picture(const std::string& path) {
    if (path.empty()) return -1;
    if (std::ranges::count(m_pictures, path) == 0) m_pictures.push_back(path);
    return static_cast<int>(std::ranges::find(m_pictures, path) - m_pictures.begin());
  }

  std::vector<std::string> SkinPictures(const std::string& skin) const {
    constexpr std::string_view kToken = "{skin}";
    std::vector<std::string> paths = m_pictures;
    for (std::string& path : paths) {
      if (const auto token = path.find(kToken); token != std::string::npos) path.replace(token, kToken.size(), skin);
    }
    return paths;
  }

  void AddTracks(Rig::Animation& animation, const Json& json, int depth) {
    if (depth > 8) throw std::runtime_error("an animation uses itself");
    // Takes over only the tracks of the used animations, not their durations, and puts them ahead
    // of the animation's own.
    for (const Json& used : json.value("use", Json::array())) {
      AddTracks(animation, m_json["animations"].at(used.get<std::string>()), depth + 1);
    }
    for (const Json& track : json.value("tracks", Json::array())) animation.tracks.push_back(ReadTrack(track));
  }

  Rig::Track ReadTrack(const Json& json) {
    using enum Rig::Channel;
    static const std::map<std::string, Rig::Channel> kChannels{
        {"x", X},           {"y", Y},           {"rotation", Rotation}, {"scale", Scale},
        {"scaleX", ScaleX}, {"scaleY", ScaleY}, {"alpha", Alpha},       {"sprite", Picture}};
    const Rig::Channel channel = kChannels.at(json.at("set"));
    const bool onSlot = channel == Alpha || channel == Picture;
    Rig::Track track{channel,
                     onSlot ? IndexOf(m_rig.slots, json.at("slot")) : IndexOf(m_rig.bones, json.at("bone")),
                     json.value("period", 0.0f) * m_beat,
                     {}};
    for (const Json& key : json.at("keys")) {
      // The number of a picture travels as a float like any other value. "this->" is needed
      // because the enumerator Picture, brought in above, hides the method of that name.
      const float value = channel == Picture ? static_cast<float>(this->Picture(key.at(1))) : key.at(1).get<float>();
      const std::string ease = key.size() > 2 ? key[2].get<std::string>() : json.value("ease", "InOutSine");
      // Key times are given in beats and stored in seconds. An unknown ease name makes value()
      // throw, which fails the whole rig.
      track.keys.push_back({key.at(0).get<float>() * m_beat, value, EaseByName(ease).value()});
    }
    if (track.keys.empty()) throw std::runtime_error("a track has no keys");
    if (track.period > 0) {
      // The way round from the last key to the first.
      Rig::Key first = track.keys.front(), last = track.keys.back();
      // With a period of 2, keys at 0 and 1.5 gain copies at 2 and -0.5, so a time of 1.75 lies
      // halfway between the last key and the first.
      first.time += track.period;
      last.time -= track.period;
      track.keys.push_back(first);
      track.keys.insert(track.keys.begin(), last);
    }
    return track;
  }

  // The merge inserts into these lists, so they must exist as arrays before the first file is
  // read.
  Json m_json{{"bones", Json::array()}, {"slots", Json::array()}, {"animations", Json::object()}};
  float m_beat = 1;
  std::vector<std::string> m_pictures;
  Rig m_rig;
};

}  // namespace

float Rig::Track::At(float time) const {
  if (period > 0) time = std::fmod(time, period);
  // Relies on keys in ascending order of time. It finds the first key later than the time, so the
  // two times subtracted below always differ, even where two keys share a time. Before the first
  // key that key's value holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  // Past the last key its value holds. Picture numbers cannot be blended, so a picture stays until
  // the next key is reached.
  if (next == keys.end() || channel == Channel::Picture) return last.value;
  // The ease is that of the key being approached: from 0 at time 0 to 10 at time 1 with Linear,
  // time 0.25 gives 2.5.
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

RigRef Rig::Load(const std::string& path) { return WithPictures(Parse(path, Resources::Text)); }

Rig::Unpictured Rig::Parse(const std::string& path, const TextReader& read) {
  try {
    return RigReader(path, read).Read();
  } catch (const std::exception& error) {
    // Whatever a malformed file throws ends here as text, which WithPictures logs before it
    // returns null.
    return {.error = "rig " + path + ": " + error.what()};
  }
}

RigRef Rig::WithPictures(Unpictured parsed) {
  if (!parsed.error.empty()) {
    Log::Error(parsed.error);
    return nullptr;
  }
  for (auto& [skin, paths] : parsed.skins) {
    std::vector<SpriteRef>& sprites = parsed.rig.skins[skin];
    for (const std::string& path : paths) sprites.push_back(Resources::GetSprite(path));
  }
  return std::make_shared<Rig>(std::move(parsed.rig));
}

}  // namespace engine

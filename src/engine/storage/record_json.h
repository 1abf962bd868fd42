#pragma once

// Slow to compile: include it in source files only.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/anim/ease.h"
#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/storage/indexed_map.h"
#include "engine/storage/record.h"
#include "engine/storage/resources.h"

namespace engine {

struct Template;

// Objects keep their keys in the order they came.
using Json = nlohmann::basic_json<IndexedMap>;

// Never throws: a text that does not parse gives a value that is of no type. Takes time in proportion to the text.
// A number beyond a double reads as a value that no field takes.
Json ParseJson(std::string_view text);
std::string DumpJson(const Json& json);

// Each gives false, and leaves the value as it was, for JSON of the wrong type or a number out of range. A float or a
// double takes a finite number that it can hold.
bool ReadValue(const Json& json, bool& value);
bool ReadValue(const Json& json, int& value);
bool ReadValue(const Json& json, std::int64_t& value);
bool ReadValue(const Json& json, float& value);
bool ReadValue(const Json& json, double& value);
bool ReadValue(const Json& json, std::string& value);
bool ReadValue(const Json& json, Vec2& value);       // [x, y]
bool ReadValue(const Json& json, Vec3& value);       // [x, y, z]
bool ReadValue(const Json& json, Int2& value);       // [x, y]
bool ReadValue(const Json& json, Color& value);      // "#RRGGBB"
bool ReadValue(const Json& json, Ease& value);       // its name
bool ReadValue(const Json& json, SpriteRef& value);  // its resource path
bool ReadValue(const Json& json, Template& value);   // the path that it is registered under

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsMap = false;
template <class T>
inline constexpr bool kIsMap<std::map<std::string, T>> = true;
template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;

template <class T>
bool ReadValue(const Json& json, T& value);

// Reads a list item by item and keeps the items that read whole. False, with the list as it was, for JSON that is no
// list; false too when an item was left out.
template <class T>
bool ReadItems(const Json& json, std::vector<T>& list) {
  if (!json.is_array()) return false;
  std::vector<T> read;
  bool whole = true;
  for (const Json& item : json) {
    if (!ReadValue(item, read.emplace_back())) {
      read.pop_back();
      whole = false;
    }
  }
  list = std::move(read);
  return whole;
}

// Reads a record field by field: a field that is missing, null or of the wrong type keeps its value, a list keeps the
// items that read, and unknown keys are ignored. False when the JSON is no object or a value was of the wrong type.
template <Record T>
bool ReadFields(const Json& json, T& record) {
  if (!json.is_object()) return false;
  bool whole = true;
  record.VisitFields([&](std::string_view name, auto& field) {
    const auto item = json.find(name);
    if (item == json.end() || item->is_null()) return;
    if constexpr (kIsList<std::remove_cvref_t<decltype(field)>>) {
      whole = ReadItems(*item, field) && whole;
    } else {
      whole = ReadValue(*item, field) && whole;
    }
  });
  return whole;
}

// Enumerations are integers. A record is read as by ReadFields, and only when that reads it whole.
template <class T>
bool ReadValue(const Json& json, T& value) {
  T read{};
  bool ok = true;
  if constexpr (std::is_enum_v<T>) {
    int number = 0;
    ok = ReadValue(json, number);
    read = static_cast<T>(number);
  } else if constexpr (kIsList<T>) {
    if (!json.is_array()) return false;
    for (const Json& item : json) ok = ok && ReadValue(item, read.emplace_back());
  } else if constexpr (kIsMap<T>) {
    if (!json.is_object()) return false;
    for (const auto& [key, item] : json.items()) ok = ok && ReadValue(item, read[key]);
  } else if constexpr (kIsShared<T>) {
    const auto target = std::make_shared<std::remove_const_t<typename T::element_type>>();
    ok = ReadValue(json, *target);
    read = target;
  } else {
    read = value;
    ok = ReadFields(json, read);
  }
  if (ok) value = std::move(read);
  return ok;
}

// The double that is written with the fewest digits and still reads back as `value`.
double ShortestDouble(float value);

template <class T>
Json WriteValue(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return ShortestDouble(value);
  } else if constexpr (kIsList<T>) {
    Json list = Json::array();
    for (const auto& item : value) list.push_back(WriteValue(item));
    return list;
  } else if constexpr (kIsMap<T>) {
    Json object = Json::object();
    for (const auto& [key, item] : value) object[key] = WriteValue(item);
    return object;
  } else if constexpr (kIsShared<T>) {
    return value ? WriteValue(*value) : Json();
  } else if constexpr (Record<T>) {
    Json object = Json::object();
    value.VisitFields([&](std::string_view name, const auto& field) { object[std::string(name)] = WriteValue(field); });
    return object;
  } else {
    return value;
  }
}

template <class T>
std::string ToJson(const T& record) {
  return DumpJson(WriteValue(record));
}

// None when the text does not parse or any value in it is of the wrong type.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  T record{};
  return ReadValue(ParseJson(text), record) ? std::optional(std::move(record)) : std::nullopt;
}

// What can be read of a record, as by ReadFields; the defaults for a text that is no record.
template <Record T>
T PartlyFromJson(std::string_view text) {
  T record{};
  ReadFields(ParseJson(text), record);
  return record;
}

// A record among the built-in resources; none when it is missing, and with a logged error when it is wrong.
template <class T>
std::optional<T> LoadAsset(const std::string& path) {
  const auto text = Resources::Text(path);
  std::optional<T> asset = text ? FromJson<T>(*text) : std::nullopt;
  if (text && !asset) Log::Error("cannot read the asset " + path);
  return asset;
}

// The one asset of its type: loaded at the first call and kept until the app ends. None for as long as that fails.
template <class T>
const T* KeptAsset(const char* path) {
  auto& kept = AppState<std::optional<T>>();
  if (!kept) kept = LoadAsset<T>(path);
  return kept ? &*kept : nullptr;
}

}  // namespace engine

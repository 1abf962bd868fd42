#include "engine/storage/record_json.h"

#include <charconv>

#include "engine/scene/scenes.h"

namespace engine {
namespace {

template <class T>
bool ReadInteger(const Json& json, T& value) {
  const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
  if (fits) value = json.get<T>();
  return fits;
}

template <class T>
bool ReadReal(const Json& json, T& value) {
  const bool fits = json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
  if (fits) value = json.get<T>();
  return fits;
}

template <class T>
bool ReadVector(const Json& json, T& value) {
  T read{};
  if (!json.is_array() || json.size() != static_cast<std::size_t>(T::length())) return false;
  for (int i = 0; i < T::length(); ++i) {
    if (!ReadValue(json[static_cast<std::size_t>(i)], read[i])) return false;
  }
  value = read;
  return true;
}

}  // namespace

std::string_view TakeFieldName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

Json ParseJson(std::string_view text) {
  // Copying and writing a value recurse, so a hostile text must not nest deeply.
  constexpr int kMaxDepth = 64;
  bool tooDeep = false;
  const auto checkDepth = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > kMaxDepth); };
  Json json = Json::parse(text, checkDepth, false);
  return tooDeep ? Json(Json::value_t::discarded) : json;
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

double ShortestDouble(float value) {
  char digits[32];
  double shortest = 0;
  std::from_chars(digits, std::to_chars(digits, digits + sizeof digits, value).ptr, shortest);
  return shortest;
}

bool ReadValue(const Json& json, bool& value) {
  if (json.is_boolean()) value = json;
  return json.is_boolean();
}

bool ReadValue(const Json& json, std::string& value) {
  if (json.is_string()) value = json;
  return json.is_string();
}

bool ReadValue(const Json& json, int& value) { return ReadInteger(json, value); }
bool ReadValue(const Json& json, std::int64_t& value) { return ReadInteger(json, value); }
bool ReadValue(const Json& json, float& value) { return ReadReal(json, value); }
bool ReadValue(const Json& json, double& value) { return ReadReal(json, value); }
bool ReadValue(const Json& json, Vec2& value) { return ReadVector(json, value); }
bool ReadValue(const Json& json, Vec3& value) { return ReadVector(json, value); }
bool ReadValue(const Json& json, Int2& value) { return ReadVector(json, value); }

bool ReadValue(const Json& json, Color& value) {
  std::string text;
  std::uint32_t rgb = 0;
  if (!ReadValue(json, text) || text.size() != 7 || text[0] != '#') return false;
  if (std::from_chars(&text[1], &text[7], rgb, 16).ptr != &text[7]) return false;
  value = Color::Hex(rgb);
  return true;
}

bool ReadValue(const Json& json, Ease& value) {
  const auto ease = json.is_string() ? EaseByName(json.get<std::string>()) : std::nullopt;
  value = ease.value_or(value);
  return ease.has_value();
}

bool ReadValue(const Json& json, SpriteRef& value) {
  if (json.is_string()) value = Resources::GetSprite(json);
  return json.is_string();
}

bool ReadValue(const Json& json, Template& value) {
  Template found = json.is_string() ? Templates::Find(json) : Template();
  if (found) value = found;
  return static_cast<bool>(found);
}

}  // namespace engine

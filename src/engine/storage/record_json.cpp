/*
 * Parses and writes JSON and converts single values to the engine's types. ParseJson scans the
 * text once before the library sees it, refusing deep nesting and patching numbers that a double
 * cannot hold. The ReadValue overloads then check a value before they assign it, so a caller can
 * pass a field that holds its default and keep that default when the reading fails.
 */
#include "engine/storage/record_json.h"

#include <charconv>

#include "engine/scene/scenes.h"

namespace engine {
namespace {

template <class T>
bool ReadInteger(const Json& json, T& value) {
  // The parser stores integers without a minus sign as unsigned, so these are tested first: read
  // as signed, a value above 2^63 - 1 would wrap and could seem to fit. For an int, 3000000000 is
  // refused.
  const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
  if (fits) value = json.get<T>();
  return fits;
}

// So NaN and the infinities are out of range too.
template <class T>
bool ReadReal(const Json& json, T& value) {
  const bool fits = json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
  if (fits) value = json.get<T>();
  return fits;
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view text) {
  const auto digits = [&](bool required) {
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count > 0 || !required;
  };
  const auto take = [&](std::string_view oneOf) {
    const bool taken = !text.empty() && oneOf.find(text.front()) != std::string_view::npos;
    if (taken) text.remove_prefix(1);
    return taken;
  };
  take("-");
  if (!take("0") && !digits(true)) return false;
  if (take(".") && !digits(true)) return false;
  if (take("eE") && (take("+-"), !digits(true))) return false;
  return text.empty();
}

// A number that a double cannot hold; one too close to zero can, as zero.
bool IsBeyondDouble(std::string_view number) {
  double value = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range ||
      !IsJsonNumber(number))
    return false;
  // from_chars reports the same error for too large and too small, so a wider type tells them
  // apart where it can hold the number: 1e400 is above 1 and 1e-400 is not. For a number past that
  // range too, the sign of the exponent decides.
  long double wider = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), wider).ec == std::errc())
    return std::abs(wider) > 1;
  const std::size_t exponent = number.find_first_of("eE");
  return exponent == std::string_view::npos || number[exponent + 1] != '-';
}

template <class T>
bool ReadVector(const Json& json, T& value) {
  // Filled apart from `value`, so that a wrong last component does not leave the first ones
  // changed.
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
  // From "a, b" this takes "a" and leaves "b"; after the last name the list is empty, as the
  // search finds nothing and the whole length is removed.
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

Json ParseJson(std::string_view text) {
  // Copying and writing a value recurse, so a hostile text must not nest deeply.
  constexpr int kMaxDepth = 64;
  // The parser refuses a whole text for one number beyond a double. In its place goes a value that is of no type that
  // a field may have, so that only that field is wrong.
  constexpr std::string_view kNoNumber = "[null]";
  std::string patched;
  std::size_t copied = 0;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Skips the character after a backslash, so an escaped quote does not end the string.
      // Brackets and digits inside strings are passed over and never counted.
      for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return Json(Json::value_t::discarded);
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", i), text.size());
      if (IsBeyondDouble(text.substr(i, end - i))) {
        patched.append(text.substr(copied, i - copied)).append(kNoNumber);
        copied = end;
      }
      i = end - 1;
    }
  }
  if (copied == 0) return Json::parse(text, nullptr, false);
  patched.append(text.substr(copied));
  return Json::parse(patched, nullptr, false);
}

// Written on one line. Invalid UTF-8 becomes the replacement character, where the library's
// default handler would throw.
std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Widened directly, 0.1f would be written as 0.10000000149011612; by way of its shortest digits,
// "0.1", it becomes the double 0.1.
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
  // Stopping early means a character that is no hex digit, as in "#12G456". Six digits always fit
  // in 32 bits.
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
  // A path without a sprite still reads as true and leaves `value` null; FindSprite logs the
  // error.
  if (json.is_string()) value = Resources::FindSprite(json);
  return json.is_string();
}

bool ReadValue(const Json& json, Template& value) {
  Template found = json.is_string() ? Templates::Find(json) : Template();
  if (found) value = found;
  return static_cast<bool>(found);
}

}  // namespace engine

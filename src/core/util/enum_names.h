#pragma once

#include <span>
#include <utility>

#include "core/util/strings.h"

namespace Harlune {

template <class Enum>
using EnumNames = std::span<const std::pair<Enum, std::string_view>>;

// The defined value with that exact name or decimal number.
template <class Enum>
std::optional<Enum> ParseEnum(EnumNames<Enum> names, std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  for (const auto& [value, name] : names) {
    if (name == text || number == static_cast<int>(value)) return value;
  }
  return std::nullopt;
}

// A value without a name gives its number.
template <class Enum>
std::string NameOfEnum(EnumNames<Enum> names, Enum wanted) {
  for (const auto& [value, name] : names) {
    if (value == wanted) return std::string(name);
  }
  return std::to_string(static_cast<int>(wanted));
}

}  // namespace Harlune

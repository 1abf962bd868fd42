/*
 * Replaces, splits, percent-encodes and parses text byte by byte, without regard to the locale.
 */
#include "core/util/strings.h"

#include <fmt/core.h>

#include <charconv>

namespace Harlune {

std::string ReplaceAll(std::string text, std::string_view token, std::string_view replacement) {
  // An empty token is found at every position and would keep the loop going for ever.
  if (token.empty()) return text;
  // The search goes on behind the inserted text, so a replacement that contains the token is not
  // replaced again.
  for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + replacement.size())) {
    text.replace(at, token.size(), replacement);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one part makes an empty text give one empty part, and "a," split at the comma
  // give two.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::string EscapeUrlPath(std::string_view path) {
  std::string escaped;
  for (const char c : path) {
    const bool isLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (isLetterOrDigit || std::string_view("-._~/").find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::optional<int> ParseInt(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // "12a" stops before the end, and a number beyond int's range sets the error.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace Harlune

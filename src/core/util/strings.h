#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Harlune {

std::string ReplaceAll(std::string text, std::string_view token, std::string_view replacement);
// Empty parts are kept.
std::vector<std::string> Split(std::string_view text, char separator);
// Percent-encodes all but letters, digits, "-._~" and "/".
std::string EscapeUrlPath(std::string_view path);
// None unless the whole text is a decimal number.
std::optional<int> ParseInt(std::string_view text);

}  // namespace Harlune

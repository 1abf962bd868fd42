/*
 * Gives access to the app's one Platform and checks addresses by their form alone, before a
 * browser or the game gets them.
 */
#include "engine/host/platform.h"

#include <algorithm>
#include <cctype>

#include "engine/base/app_state.h"

namespace engine {

Platform& Platform::Get() { return AppState<Platform>(); }

bool Platform::OpenUrl(const std::string& url) const { return IsWebAddress(url) && browse(url); }

namespace {
bool IsPrintable(const std::string& text) {
  // Read as unsigned, so that the bytes of UTF-8 text, from 128 up, pass; as negative chars they
  // would count as control characters.
  return std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 127; });
}
}  // namespace

bool IsWebAddress(const std::string& url) {
  return (url.starts_with("http://") || url.starts_with("https://")) && IsPrintable(url);
}

bool IsAppLink(const std::string& url) {
  const std::size_t colon = url.find(':');
  const auto inScheme = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
  // The colon must follow at least one character, which also keeps url[0] from reading an empty
  // address.
  return url.size() <= kMaxLinkBytes && colon != std::string::npos && colon > 0 &&
         std::isalpha(static_cast<unsigned char>(url[0])) && std::all_of(url.begin(), url.begin() + colon, inScheme) &&
         IsPrintable(url);
}

}  // namespace engine

#include "engine/host/platform.h"

#include "engine/base/app_state.h"

namespace engine {

Platform& Platform::Get() { return AppState<Platform>(); }

bool Platform::OpenUrl(const std::string& url) const { return IsWebAddress(url) && browse(url); }

bool IsWebAddress(const std::string& url) {
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 127; });
}

}  // namespace engine

#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace engine {

using LocalTime = std::chrono::local_seconds;

// What the game knows of the device. The host fills it in: the window from the desktop, a test as it likes.
struct Platform {
  static Platform& Get();

  // Opens an http or https address in the browser; any other is refused.
  bool OpenUrl(const std::string& url) const;
  void LightImpact() const { vibrate(); }
  LocalTime Now() const { return now(); }
  // Without a clock of its own, as on a virtual one, local time is UTC.
  std::chrono::sys_seconds UtcNow() const {
    return utcNow ? utcNow() : std::chrono::sys_seconds(now().time_since_epoch());
  }

  Int2 screenSize{540, 960};  // pixels
  Rect safeArea;              // pixels from the bottom left
  int refreshRate = 60;
  std::string language = "en";  // ISO 639
  std::string country;          // ISO 3166, upper case; empty when unknown
  std::string dataFolder;       // the player's files
  std::string resourceFolder;
  std::string startAddress;  // the link that the app was opened with, if any
  std::string decimalSeparator = ".";
  Signal<const std::string&> addressOpened;
  // False on a virtual clock, where background work is waited for so that runs are repeatable.
  bool isRealTime = false;

  // Set by the game.
  int targetFrameRate = 60;
  bool verticalSync = false;
  bool keepAwake = false;
  bool quitRequested = false;

  std::function<LocalTime()> now;
  std::function<std::chrono::sys_seconds()> utcNow;
  std::function<bool(const std::string&)> browse;
  Action vibrate;
};

namespace Screen {
inline int Width() { return Platform::Get().screenSize.x; }
inline int Height() { return Platform::Get().screenSize.y; }
inline Vec2 Size() { return Platform::Get().screenSize; }
inline Rect SafeArea() { return Platform::Get().safeArea; }
}  // namespace Screen

bool IsWebAddress(const std::string& url);
inline constexpr std::size_t kMaxLinkBytes = 2048;
// A link that the game can be opened with, such as purrloop://open?gift: a scheme, a colon and printable text, no
// longer than kMaxLinkBytes.
bool IsAppLink(const std::string& url);

}  // namespace engine

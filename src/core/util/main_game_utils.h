#pragma once

#include "core/util/dates.h"

namespace Harlune {

namespace MainGameUtils {

inline constexpr char FORMAT_DATE_TIME[] = "MM/dd/yyyy";
inline constexpr Dates::Moment kMinDate = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

float deviceRatio();  // the screen's height over its width
bool isTablet();      // wider than 10:16
// How much taller a phone, and how much wider a tablet, is than 9:16; 1 for the other kind.
float deviceHeightMultiplier();
float deviceWidthMultiplier();

// "999", "1.5K", "2.5M", with the device's decimal separator.
std::string FormatNumber(int num);
// kMinDate for a text that is not in FORMAT_DATE_TIME.
Dates::Moment TryParseDateTime(std::string_view dateString);
// Reads the stored form or FORMAT_DATE_TIME. An empty text is kMinDate; any other that is no date throws.
Dates::Moment ReverseStringToDateTime(std::string_view dateString);

}  // namespace MainGameUtils

namespace GameConfig {

inline constexpr float UI_SONG_SIZE = 260;
inline constexpr float TIME_USER_START = 15;
inline constexpr float TIME_BETWWEN_SONG = 2;

inline float DeviceRatio() { return MainGameUtils::deviceRatio(); }
inline bool IsTablet() { return MainGameUtils::isTablet(); }
// In design pixels.
float CanvasWidth();
float CanvasHeight();

}  // namespace GameConfig
}  // namespace Harlune

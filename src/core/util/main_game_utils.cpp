/*
 * Derives the canvas size from the screen's shape, shortens numbers for display and reads dates.
 * deviceRatio decides between tablet and phone, and each kind has one multiplier fixed at 1, so
 * only one side of kDesignSize is scaled.
 */
#include "core/util/main_game_utils.h"

#include <stdexcept>

#include "core/prelude.h"
#include "engine/host/platform.h"

namespace Harlune {
namespace {

float Ratio(int dividend, int divisor) { return static_cast<float>(dividend) / static_cast<float>(divisor); }

}  // namespace

namespace MainGameUtils {

float deviceRatio() { return Ratio(Screen::Height(), Screen::Width()); }

bool isTablet() { return deviceRatio() < 1.6f; }

// A screen of 1080 by 2400 gives 21600 / 17280 = 1.25.
float deviceHeightMultiplier() { return isTablet() ? 1 : Ratio(Screen::Height() * 9, Screen::Width() * 16); }

float deviceWidthMultiplier() { return isTablet() ? Ratio(Screen::Width() * 16, Screen::Height() * 9) : 1; }

std::string FormatNumber(int num) {
  if (num < 1000) return std::to_string(num);
  const bool millions = num >= 1'000'000;
  // 64 bits keep the rounding sum below from overflowing near int's upper end.
  const std::int64_t tenth = millions ? 100'000 : 100;
  // Rounds to the nearest tenth of the unit: 1460 gives (1460 + 50) / 100 = 15, shown as 1.5K, and
  // 1049 gives 10, shown as 1K.
  const std::int64_t tenths = (num + tenth / 2) / tenth;
  const std::string decimal = tenths % 10 == 0 ? "" : Platform::Get().decimalSeparator + std::to_string(tenths % 10);
  return std::to_string(tenths / 10) + decimal + (millions ? "M" : "K");
}

Dates::Moment TryParseDateTime(std::string_view dateString) {
  return Dates::Parse(dateString, FORMAT_DATE_TIME).value_or(kMinDate);
}

Dates::Moment ReverseStringToDateTime(std::string_view dateString) {
  if (dateString.empty()) return kMinDate;
  // The two forms differ in length, so a text can match only one of them.
  if (const auto moment = Dates::Parse(dateString)) return *moment;
  if (const auto date = Dates::Parse(dateString, FORMAT_DATE_TIME)) return *date;
  throw std::invalid_argument("not a date: " + std::string(dateString));
}

}  // namespace MainGameUtils

float GameConfig::CanvasWidth() { return kDesignSize.x * MainGameUtils::deviceWidthMultiplier(); }

float GameConfig::CanvasHeight() { return kDesignSize.y * MainGameUtils::deviceHeightMultiplier(); }

}  // namespace Harlune

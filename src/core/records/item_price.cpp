/*
 * Converts price types to names and back through one table, and compares a price with a type given
 * as text.
 */
#include "core/records/item_price.h"

#include <stdexcept>

#include "core/util/enum_names.h"

namespace Harlune {
namespace {

using enum PriceType;
// A new PriceType needs a row here; without one its name makes IsType throw and ToString gives the
// number.
constexpr std::pair<PriceType, std::string_view> kNames[] = {{None, "None"},
                                                             {Ads, "Ads"},
                                                             {Coin, "Coin"},
                                                             {Free, "Free"},
                                                             {Level, "Level"},
                                                             {Gacha, "Gacha"},
                                                             {DailyReward, "DailyReward"}};

}  // namespace

std::string ToString(PriceType type) { return NameOfEnum<PriceType>(kNames, type); }

bool ItemPrice::IsType(std::string_view typeStr) const {
  const std::optional<PriceType> type = ParseEnum<PriceType>(kNames, typeStr);
  // A number for which ParseEnum finds no type is not an error: `type` is empty and compares
  // unequal to Type.
  if (!type && !ParseInt(typeStr)) throw std::invalid_argument("no such price type: " + std::string(typeStr));
  return type == Type;
}

}  // namespace Harlune

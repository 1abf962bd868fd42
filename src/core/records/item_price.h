#pragma once

#include <string>

#include "engine/storage/record.h"

namespace Harlune {

enum class PriceType { None = 0, Ads = 1, Coin = 2, Free = 4, Level = 5, Gacha = 6, DailyReward = 7 };

// A value without a name gives its number.
std::string ToString(PriceType type);

// The price of a song or a mix.
struct ItemPrice {
  bool IsType(PriceType type) const { return Type == type; }
  // By name or decimal number. Throws for a text that is neither.
  bool IsType(std::string_view typeStr) const;

  PriceType Type = PriceType::None;
  int Value = 0;

  RECORD_FIELDS(Type, Value)
};

}  // namespace Harlune

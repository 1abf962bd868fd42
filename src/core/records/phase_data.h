#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/render/sprite.h"
#include "engine/storage/record.h"

namespace Harlune::Purrloop {

namespace PL_Constant {
inline constexpr int DEFAULT_PHASE = 1;  // follows the last one
inline constexpr int TOTAL_PHASE = 2;
inline constexpr int DRAGGING_TUT_TIMES = 2;
inline constexpr int NUM_OF_INSTRUMENT_TO_SHOW_COMBO_TUT = 2;
// These come from the app settings, and may be empty.
const std::string& URL_TERM();
const std::string& URL_POLICY();
}  // namespace PL_Constant

enum class PriceType { Free, Ads };

struct PriceInfo {
  PriceType type = PriceType::Free;
  int value = 0;

  RECORD_FIELDS(type, value)
};

struct ItemData {
  std::string name;  // unique within its phase; stems, dances, combos and unlocks are found by it
  std::string des;
  SpriteRef icon;
  SpriteRef iconInactive;  // while it stands on a cat
  SpriteRef iconLocked;
  PriceInfo price;

  RECORD_FIELDS(name, des, icon, iconInactive, iconLocked, price)
};

struct InstrumentData : ItemData {
  std::string soundPath;

  RECORD_FIELDS(name, des, icon, iconInactive, iconLocked, price, soundPath)
};

struct ComboInfo {
  SpriteRef iconOff;
  SpriteRef iconOn;  // from its first completion on
  std::vector<std::string> instruments;

  RECORD_FIELDS(iconOff, iconOn, instruments)
};

template <class T>
struct ValueCollection {
  std::vector<T> values;

  RECORD_FIELDS(values)
};

// A phase, once loaded, is kept until the app ends: plain pointers to it, its instruments and its combos stay valid.
struct PhaseData {
  // By identity; -1 for a record that is not one of this phase's own.
  int GetIndexOfInstrument(const InstrumentData& instrument) const;
  const InstrumentData* FindInstrumentByName(std::string_view instrumentName) const;
  SpriteRef BG() const;

  std::string id;
  std::string des;
  int numSlotPlayer = 0;
  float refreshTime = 0;                    // the loop's length in seconds
  std::vector<InstrumentData> instruments;  // in the order of their tiles and their stems
  ValueCollection<ComboInfo> allCombo;

  RECORD_FIELDS(id, des, numSlotPlayer, refreshTime, instruments, allCombo)
};

}  // namespace Harlune::Purrloop

#pragma once

#include <string>

#include "core/hl_game_config.h"
#include "engine/storage/resources.h"

namespace Harlune {

// The chart at a resource path, whether it ships encrypted or plain. Empty when there is none.
inline std::string LoadBuiltInChart(const std::string& path) {
  const std::string stored = Resources::Text(path).value_or("");
  return HLGameConfig::SaveSetting().ValueIn(stored, kSaveKey).value_or(stored);
}

}  // namespace Harlune

#include "modes/whiskspin/dj_game_config.h"

#include "engine/storage/record_json.h"

namespace Harlune::Whiskspin {

const DJ_GameConfig* DJ_GameConfig::Instance() {
  auto& kept = AppState<std::optional<DJ_GameConfig>>();
  if (!kept) kept = LoadAsset<DJ_GameConfig>("Whiskspin/DJGameConfig");
  return kept ? &*kept : nullptr;
}

}  // namespace Harlune::Whiskspin

#include "modes/purrloop/pl_game_config.h"

#include "core/game_data_file_path.h"
#include "engine/storage/record_json.h"

namespace Harlune::Purrloop {

const PL_GameConfig& PL_GameConfig::Instance() {
  auto& cached = AppState<std::optional<PL_GameConfig>>();
  if (!cached) cached = LoadAsset<PL_GameConfig>(GameDataFilePath::PL_GAME_CONFIG);
  if (!cached) throw std::runtime_error("the beat-box mode's configuration is missing");
  return *cached;
}

}  // namespace Harlune::Purrloop

#include "modes/veerway/vey_game_config.h"

#include "core/game_data_file_path.h"
#include "engine/base/app_state.h"
#include "engine/storage/record_json.h"

namespace Harlune::Veerway {

const Vey_GameConfig* Vey_GameConfig::Instance() {
  auto& config = AppState<std::optional<Vey_GameConfig>>();
  if (!config) config = LoadAsset<Vey_GameConfig>(GameDataFilePath::VEY_GAME_CONFIG);
  return config ? &*config : nullptr;
}

}  // namespace Harlune::Veerway

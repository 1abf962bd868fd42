/*
 * Gives callers the tuning record by pointer, looked up under its fixed asset path.
 */
#include "modes/veerway/vey_game_config.h"

#include "core/game_data_file_path.h"
#include "engine/storage/record_json.h"

namespace Harlune::Veerway {

const Vey_GameConfig* Vey_GameConfig::Instance() {
  return KeptAsset<Vey_GameConfig>(GameDataFilePath::VEY_GAME_CONFIG);
}

}  // namespace Harlune::Veerway

/*
 * Hands out the mode's settings as a read-only record, found under the path PL_GAME_CONFIG.
 */
#include "modes/purrloop/pl_game_config.h"

#include "core/game_data_file_path.h"
#include "engine/storage/record_json.h"

namespace Harlune::Purrloop {

const PL_GameConfig* PL_GameConfig::Instance() { return KeptAsset<PL_GameConfig>(GameDataFilePath::PL_GAME_CONFIG); }

}  // namespace Harlune::Purrloop

/*
 * Looks up the mode's settings through KeptAsset, under one fixed asset path.
 */
#include "modes/whiskspin/dj_game_config.h"

#include "engine/storage/record_json.h"

namespace Harlune::Whiskspin {

const DJ_GameConfig* DJ_GameConfig::Instance() { return KeptAsset<DJ_GameConfig>("Whiskspin/DJGameConfig"); }

}  // namespace Harlune::Whiskspin

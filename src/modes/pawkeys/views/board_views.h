#pragma once

#include "modes/pawkeys/board/note_start.h"
#include "modes/pawkeys/board/velmora_game_play.h"

namespace Harlune::Pawkeys {

inline constexpr float kBoardWidth = Velmora::VelmoraGamePlay::TILE_COLUMN * Velmora::VelmoraGamePlay::OFFSET_POSITION;

// Sorting orders. A played tile passes behind the cats, and one that is still to be played in front of them.
namespace Order {
enum { Background = -100, Scenery, Lanes, PlayedTile, Trail, Cats, Tile, TileMark, HoldHead, Effect };
}

// Fills the scene's pool with tiles.
void RegisterTiles();
Velmora::NoteStart& BuildStartTile(Object& board);

// The cats at the foot of the columns, and the rigs that they are drawn from.
void BuildBand(Object& root);
std::vector<std::string> BandRigs();

}  // namespace Harlune::Pawkeys

#pragma once

#include "modes/pawkeys/songs/song_result_pop_up.h"

// The song list and the result, as both tile modes show them. A mode's templates add its own row and popup class:
//   Templates::Register(kYumbleSongRow, [](Object& row) { row.Add<YB_UISongListItem>(BuildSongRowView(row)); });
namespace Harlune::Pawkeys {

inline constexpr char kYumbleSongRow[] = "Yumble/Prefabs/UI/YB_UISongListItem";  // a template's path
inline constexpr char kSongListArt[] = "Pawkeys/SongList/";                      // to be preloaded

SongRow::View BuildSongRowView(Object& row);
SongResultPopUp::View BuildSongResultView(Object& root);

// The song-list popup, and the result popup of Pawkeys.
void RegisterSongPopUps();

}  // namespace Harlune::Pawkeys

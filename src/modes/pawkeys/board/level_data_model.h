/*
 * Plain records with no logic of their own: a note sheet, the level that carries one, a list of
 * song ids and one song's settings.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "core/records/song_data_model.h"
#include "modes/pawkeys/board/tile_data.h"

namespace Harlune::Velmora {

// A note sheet.
struct SongData {
  std::vector<NoteData> listView;
  std::vector<NoteData> listPlayBack;
  std::map<NoteData, std::vector<NoteData>> dictNote;
  std::uint32_t BaseBPM = 0;
  float MaxBPM = 0;
};

// The level being played.
struct LevelDataModel {
  // Starts as a default model, not null, so a fresh level's song can be read at once.
  SongRef songInfor = std::make_shared<SongDataModel>();
  Velmora::SongData SongData;
  float BPM = 0;
  float baseBeat = 0;
};

struct ListSongIDs {
  std::vector<int> ListIDs;
};

struct SongMusicConfig {
  std::string Name;
  int ID = 0;
  std::string Author;
  int Type = 2;
  bool IsEnableOnHomeScene = true;
  std::string SongNameDownload;
  bool IsLocal = false;
  std::array<float, 3> TilePerSecond{};
};

}  // namespace Harlune::Velmora

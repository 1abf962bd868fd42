#pragma once

#include "core/records/song_data_model.h"
#include "engine/render/sprite.h"

// The records from which catalogue entries are written.
namespace Harlune::Editor {

struct SongDataModelEditorItem {
  // Derives the download name from a title.
  void OnSongNameChanged(const std::string& value);
  static bool IsNotNullPrice(const ItemPrice& price) { return price.Type != PriceType::None; }
  SongDataModel CloneData() const;

  int ID = 0;
  std::string SongName;
  std::string SongNameDownload;
  std::string Author;
  ItemPrice Price;
  int BackgroundID = 0;
  std::vector<SongTag> Tags;
  SongDifficult Difficult = SongDifficult::Easy;
};

struct SongDataModelEditor {
  const std::string& SongName() const { return SongData.SongName; }
  void SetSongName(std::string name) { SongData.SongName = std::move(name); }
  // Takes the number that follows the first nine characters of the sprite's name; 0 when there is none.
  void SetBackground();

  engine::SpriteRef Background;
  SongDataModelEditorItem SongData;
};

}  // namespace Harlune::Editor

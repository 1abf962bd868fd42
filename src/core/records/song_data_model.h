#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/records/item_price.h"

namespace Harlune {

enum class SongDifficult { Easy, Medium, Hard, Extreme };

enum class SongTag {
  None,
  Vocals,
  Instrumentals,
  Hot,
  New,
  EDM,
  Pop,
  Rock,
  HipHop,
  Classical,
  Dance,
  Country,
  RnB,
  Folk,
  Jazz,
  Blue,
  Latin,
  NewRelease = 50,
  Christmas,
  Halloween,
  FNF,
};

// By exact name or decimal number.
std::optional<SongTag> ParseSongTag(std::string_view text);

struct SongDataModel {
  SongDifficult Difficult = SongDifficult::Easy;
  int ID = 0;
  std::string Name;
  std::string SongNameDownload;  // the base name of its audio and chart files
  std::string Author;
  ItemPrice Price;
  std::vector<SongTag> Tags;
  int BackgroundID = 0;
  bool IsLocal = false;  // its files come with the app
  int ThemesID = -1;

  RECORD_FIELDS(Difficult, ID, Name, SongNameDownload, Author, Price, Tags, BackgroundID, IsLocal, ThemesID)
};

// Shared, because a download may replace the catalogue while one of its songs is shown or played.
using SongRef = std::shared_ptr<const SongDataModel>;
using SongList = std::vector<SongRef>;

// A song catalogue.
struct ListSongServersConfig {
  SongRef GetSongData(int songID) const;
  const SongList& GetAllSong() const { return ListSong; }
  // In the order of the ids; unknown ones are skipped.
  SongList GetListSong(const std::vector<int>& listIDs) const;
  SongList GetListSong(SongTag tag) const;

  int Version = 0;
  int MinVersionSupport = 0;  // the lowest HLGameConfig::APKVersionConfig that may use it
  SongList ListSong;

  RECORD_FIELDS(Version, MinVersionSupport, ListSong)
};

struct GameConfigVersion {
  int Version = 0;
  int VersionSongServes = 0;  // the catalogue version that goes with it

  RECORD_FIELDS(Version, VersionSongServes)
};

}  // namespace Harlune

/*
 * Turns text into song tags and picks songs out of a catalogue by id, by a list of ids or by tag.
 * The results share the catalogue's songs through SongRef instead of copying them, so a song that
 * was handed out outlives a replaced catalogue.
 */
#include "core/records/song_data_model.h"

#include "core/util/enum_names.h"
#include "core/util/list_extension.h"

namespace Harlune {

std::optional<SongTag> ParseSongTag(std::string_view text) {
  using enum SongTag;
  // A new SongTag needs a row here, or its name is not recognised. Rows pair a name with its
  // enumerator and not with a position, so the jump to 50 at NewRelease does no harm: "Christmas"
  // gives 51 and "FNF" 53.
  static constexpr std::pair<SongTag, std::string_view> kNames[] = {{None, "None"},
                                                                    {Vocals, "Vocals"},
                                                                    {Instrumentals, "Instrumentals"},
                                                                    {Hot, "Hot"},
                                                                    {New, "New"},
                                                                    {EDM, "EDM"},
                                                                    {Pop, "Pop"},
                                                                    {Rock, "Rock"},
                                                                    {HipHop, "HipHop"},
                                                                    {Classical, "Classical"},
                                                                    {Dance, "Dance"},
                                                                    {Country, "Country"},
                                                                    {RnB, "RnB"},
                                                                    {Folk, "Folk"},
                                                                    {Jazz, "Jazz"},
                                                                    {Blue, "Blue"},
                                                                    {Latin, "Latin"},
                                                                    {NewRelease, "NewRelease"},
                                                                    {Christmas, "Christmas"},
                                                                    {Halloween, "Halloween"},
                                                                    {FNF, "FNF"}};
  return ParseEnum<SongTag>(kNames, text);
}

SongRef ListSongServersConfig::GetSongData(int songID) const {
  const SongRef* song = FindBy(ListSong, &SongDataModel::ID, songID);
  // Copies the reference out of the list, which makes the caller an owner too; an unknown id gives
  // null.
  return song ? *song : nullptr;
}

SongList ListSongServersConfig::GetListSong(const std::vector<int>& listIDs) const {
  SongList songs;
  for (const int id : listIDs) {
    // Repeated ids are kept: 7, 99, 7 in a catalogue without 99 gives song 7 twice.
    if (SongRef song = GetSongData(id)) songs.push_back(std::move(song));
  }
  return songs;
}

SongList ListSongServersConfig::GetListSong(SongTag tag) const {
  // Filters a copy of the list, so the catalogue keeps its songs; those left stay in catalogue
  // order.
  SongList songs = ListSong;
  // Entries must not be null, as each is dereferenced. A song without tags does not match None
  // either: None has to be in its list.
  std::erase_if(songs, [tag](const SongRef& song) { return !Contains(song->Tags, tag); });
  return songs;
}

}  // namespace Harlune

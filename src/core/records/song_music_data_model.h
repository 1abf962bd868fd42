#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace Harlune {

struct EventNoteData {
  float StartTime = 0;  // seconds from the song's start
  float EndTime = 0;
  bool IsDuet = false;  // two tiles at once
  bool IsBig = false;
  int NoteCount = 0;

  RECORD_FIELDS(StartTime, EndTime, IsDuet, IsBig, NoteCount)
};

// The chart of a song, for both tile modes.
struct SongMusicDataModel {
  std::string SongName;
  float DurationNote = 0;  // seconds per tile
  float TilePerSecond = 0;
  std::vector<EventNoteData> eventList;  // in time order

  RECORD_FIELDS(SongName, DurationNote, TilePerSecond, eventList)
};

}  // namespace Harlune

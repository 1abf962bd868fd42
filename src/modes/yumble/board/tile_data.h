#pragma once

namespace Harlune::Yumble {

// One event of the chart.
struct TileData {
  float StartTime = 0;  // seconds into the song
  int NoteCount = 1;
};

}  // namespace Harlune::Yumble

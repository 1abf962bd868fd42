#pragma once

#include <optional>
#include <string_view>

#include "core/records/song_music_data_model.h"

namespace Harlune::Pawkeys {

// None for a chart that is missing, unreadable or without events, or whose tempo or times no song has.
std::optional<SongMusicDataModel> ReadPlayableChart(std::string_view text);

}  // namespace Harlune::Pawkeys

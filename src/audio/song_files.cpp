#include "audio/song_files.h"

#include "core/hl_game_config.h"
#include "core/records/song_music_data_model.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "engine/storage/resources.h"

namespace Harlune {
namespace {

constexpr std::size_t kLargestChart = 4 << 20;  // bytes; a quarter of an hour of tiles takes under 1 MiB

std::string Decrypted(const std::string& stored) {
  return HLGameConfig::SaveSetting().ValueIn(stored, kSaveKey).value_or(stored);
}

}  // namespace

std::string LoadBuiltInChart(const std::string& path) { return Decrypted(Resources::Text(path).value_or("")); }

std::optional<std::string> ReadDownloadedChart(const std::string& name) {
  const std::optional<std::string> stored = DataFolder::Read(name);
  return stored ? std::optional(Decrypted(*stored)) : std::nullopt;
}

bool IsChartRecord(std::string_view text) {
  if (text.size() > kLargestChart) return false;
  const std::optional<SongMusicDataModel> chart = FromJson<SongMusicDataModel>(text);
  return chart && !chart->eventList.empty();  // and not the record of an error page
}

}  // namespace Harlune

/*
 * Turns the chart string held by ClipSoundManager into the game controller's list of tiles. On the
 * way it publishes the tile length in SECOND_PER_TILE and the chart in GameManager.
 * SpeedGameController::Reset reads both and the list, so a level has to be loaded first. A chart
 * that cannot be read gives an empty list and leaves the two shared values as they were.
 */
#include "modes/pawkeys/board/level_loader.h"

#include "audio/clip_sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "modes/pawkeys/board/velmora_game_play.h"
#include "modes/pawkeys/songs/playable_chart.h"

namespace Harlune::Velmora {
namespace {
constexpr float kLongestNormalTile = 1.3f;  // tiles
constexpr float kRounding = 2e-5f;          // seconds that a difference of two chart times can be off by
}  // namespace

void LevelLoader::LoadLevel(LevelDataModel level) {
  LevelData = std::move(level);
  m_gameController.ListTilesData = ParseSongToTile(GameManager::Instance().CurrentSong);
  if (!m_gameController.ListTilesData.empty()) PostEvent(*this, PawkeysEventID::PT_LoadSongCompleted);
}

std::vector<TileData> LevelLoader::ParseSongToTile(const SongRef& /*songData*/) {
  std::optional<SongMusicDataModel> chart = Pawkeys::ReadPlayableChart(ClipSoundManager::Instance().SongDataString());
  if (!chart) return {};
  const float secondsPerTile = chart->DurationNote;
  VelmoraGamePlay::SECOND_PER_TILE = secondsPerTile;

  std::vector<TileData> tiles;
  for (const EventNoteData& event : chart->eventList) {
    const float length = event.EndTime - event.StartTime;
    // With tiles of 0.5 s the limit is 0.65 s: an event of 0.65 s stays normal despite rounding,
    // and one of 0.7 s becomes long.
    const bool isLong = length > kLongestNormalTile * secondsPerTile + kRounding;
    // A duet becomes two equal tiles.
    tiles.insert(tiles.end(), event.IsDuet ? 2 : 1,
                 {.type = isLong ? TileType::LongNote : TileType::Normal,
                  .subType = event.IsDuet ? TileType::Dual : TileType::Normal,
                  .startTime = event.StartTime,
                  .duration = isLong ? length : secondsPerTile});
  }
  chart->TilePerSecond = 1 / secondsPerTile;
  // Moved last, since the loop above still reads the chart's events.
  GameManager::Instance().CurrentSongMusicData = *std::move(chart);
  return tiles;
}

}  // namespace Harlune::Velmora

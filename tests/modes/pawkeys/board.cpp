/*
 * Builds a chart's JSON from text, brings the game from launch to the Pawkeys scene with that
 * chart in place of the song's own, and records what the game then reports. The content is
 * replaced in the home menu, before the song is chosen. PlayBroken takes the same road without a
 * Board, whose destructor fails the test on a logged error.
 */
#include "board.h"

#include "core/hl_player_prefs_define.h"
#include "engine/audio/sound_events.h"
#include "engine/storage/record_json.h"
#include "modes/pawkeys/board/speed_game_controller.h"
#include "shell/scene_id.h"

namespace Harlune::Velmora {

std::string Chart(std::string_view rows, float secondsPerTile) {
  SongMusicDataModel chart{.DurationNote = secondsPerTile};
  for (float time = 2; const char row : rows) {
    if (row == 'o' || row == 'O') chart.eventList.push_back({.StartTime = time, .IsDuet = row == 'O'});
    time += secondsPerTile;
    // A '-' moves the end of the last event, so the text can't begin with one: at 0.5 s, "o-" is a
    // tile from 2 to 3.
    if (row != '.') chart.eventList.back().EndTime = time;
  }
  return ToJson(chart);
}

Board::Board(const std::optional<std::string>& chart, const Action& prepare, HeadlessOptions options)
    : Player(std::move(options)) {
  WaitForScene(SceneID::MenuHome);
  GameManager& game = GameManager::Instance();
  game.Mode = GameMode::Pawkeys;
  const SongRef song = game.GetSongData(kSong);
  Resources::Override("Music/" + song->SongNameDownload + ".json", chart);
  // Comes after the override, so it may replace the chart as well.
  if (prepare) prepare();
  game.PlaySongWithMode(song);
  WaitForScene(SceneID::PawkeysMainGame);
  Step(0.1);

  // Connected only now, so nothing from the loading is recorded.
  RegisterListener(*this, PawkeysEventID::PT_OnIncreaseScore, [this](const EventParam& grade) {
    scores.push_back(grade.has_value() ? std::any_cast<int>(grade) : 0);
  });
  RegisterListener(*this, PawkeysEventID::PT_ExitNoteHold,
                   [this](const EventParam& column) { holdEnds.push_back(std::any_cast<int>(column)); });
  SoundEvents::Played().Connect(*this, [this](const std::string& path) { sounds.push_back(path); });
}

Board::~Board() { EXPECT_THAT(Log::Errors(), IsEmpty()); }

double Board::BoardOffset(const NoteSimple& tile) {
  // The speed turns the tile's height into seconds, so the result stays constant while board and
  // song move together.
  return tile.Data().startTime - tile.GetBottomPosition() / SpeedGameController::CurrentRunSpeed - Song().Time();
}

Action WithTheme(int id) {
  return [id] { Prefs::SetInt(HLPlayerPrefsDefine::PT_CURENT_THEMES_INGAME, id); };
}

std::unique_ptr<support::Player> PlayBroken(const Action& breakContent) {
  auto app = std::make_unique<support::Player>();
  app->ReachHome();
  GameManager& game = GameManager::Instance();
  game.Mode = GameMode::Pawkeys;
  breakContent();
  game.PlaySongWithMode(game.GetSongData(Board::kSong));
  app->WaitForScene(SceneID::PawkeysMainGame);
  return app;
}

}  // namespace Harlune::Velmora

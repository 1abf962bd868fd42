/*
 * Starts a run of GameManager's current song and closes it again. On start the level is loaded. A
 * game-over event then leads either to the continue popup or to EndGame, which logs the run and
 * opens the result popup. CheckContent tests beforehand the song, chart and themes that the scene
 * relies on. Once m_hasEnded is set it stays set, so a run is closed a single time however many
 * events arrive.
 */
#include "modes/pawkeys/main_game_scene_manager.h"

#include "analytics/tracking_manager.h"
#include "audio/clip_sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/util/list_extension.h"
#include "engine/storage/record_json.h"
#include "modes/pawkeys/board/level_loader.h"
#include "modes/pawkeys/board/velmora_game_play.h"
#include "modes/pawkeys/songs/playable_chart.h"
#include "modes/pawkeys/themes/themes_in_game_data_model.h"
#include "modes/pawkeys/themes/themes_in_game_database.h"
#include "modes/pawkeys/ui_pop_up_continue.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/scene_id.h"

namespace Harlune::Velmora {

void MainGameSceneManager::OnEnable() {
  RegisterListener(*this, PawkeysEventID::PT_GameOver, &MainGameSceneManager::OnGameOver);
}

void MainGameSceneManager::OnDisable() {
  RemoveListener(*this, PawkeysEventID::PT_GameOver, &MainGameSceneManager::OnGameOver);
}

void MainGameSceneManager::OnStart() {
  // Not sooner: the load of this scene empties the stack after the scene is built.
  GameManager::Instance().AddButtonBackAction({*this, &MainGameSceneManager::OnLevaveGame});
  // A static, so a value set elsewhere would carry over into this run; it is reset before the
  // level loads.
  VelmoraGamePlay::SECOND_PER_TILE = 0.5f;
  LoadLevel(GameManager::Instance().CurrentSong);
  TrackingManager::Instance().LogStartMode(GameMode::Pawkeys);
}

void MainGameSceneManager::OnDestroy() {
  ClipSoundManager::Instance().StopSong();
  // The sound manager is shared with other scenes, so a changed speed would stay on for whatever
  // plays next.
  ClipSoundManager::Instance().ChangeSpeed(1);
}

void MainGameSceneManager::CheckContent(ContentCheck& check) {
  check.Require(GameManager::Instance().CurrentSong != nullptr, "there is no song");
  check.Require(Pawkeys::ReadPlayableChart(ClipSoundManager::Instance().SongDataString()).has_value(),
                "the chart can't be played");
  const Pawkeys::ThemesInGameDatabase* themes = Pawkeys::ThemesInGameDatabase::Find();
  // The loop below dereferences the catalogue, so without one the check stops here.
  if (!check.Require(themes && !themes->ListThemes.empty(), "the theme catalogue is missing")) return;
  // Ids index the themes that have been loaded, so they run from 0 without gaps.
  for (int id = 0; id < std::ssize(themes->ListThemes); ++id) {
    // An id that no row lists is never looked up on disk. With ids 0, 1 and 3 in a list of three,
    // id 2 is reported.
    const bool listed = FindBy(themes->ListThemes, &Pawkeys::ThemesInGameConfig::ID, id) != nullptr;
    const auto theme = listed ? LoadAsset<Pawkeys::ThemesInGameDataModel>(themes->GetThemesDataPath(id)) : std::nullopt;
    check.Require(theme && theme->BGTheme, "theme " + std::to_string(id) + " is missing or can't be read");
  }
}

void MainGameSceneManager::LoadLevel(SongRef song) { m_view.levelLoader.LoadLevel({.songInfor = std::move(song)}); }

void MainGameSceneManager::OnLevaveGame() { GameManager::Instance().ChangeSceneWithAds(SceneID::MenuHome, "Pawkeys"); }

void MainGameSceneManager::OnGameOver() {
  // After the end this goes to EndGame too, which returns at once, so a late event opens no
  // continue popup.
  if (m_hasEnded || !m_view.gameController.CanContinue()) return EndGame();
  UIPopUpManager::Instance()
      .CreatePopUp<UIPopUpContinue>(m_view.uiPopUpContinue, PopUpAppearType::None, 0.4f, Vec3(0), true, true, false)
      .Setup(m_view.gameController);
}

void MainGameSceneManager::EndGame() {
  if (std::exchange(m_hasEnded, true)) return;
  GameManager& game = GameManager::Instance();
  ClipSoundManager::Instance().StopSong();
  const int played = VelmoraGamePlay::NumTileConsumed;
  // At least 1 as divisor, since a chart may have left no tiles. 45 of 60 tiles give 75; 1 of 3
  // gives 33.3, logged as 33.
  const double percent = played * 100.0 / std::max(m_view.gameController.CountListTileData, 1);
  TrackingManager::Instance().LogSongEnd(*game.CurrentSong, static_cast<int>(std::nearbyint(percent)), played);
  m_view.uiBanner.DoResizeBoard(true, game.RemoteConfigData().BannerPosition, false);
  UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::PK_POPUP_PKRESULT);
}

}  // namespace Harlune::Velmora

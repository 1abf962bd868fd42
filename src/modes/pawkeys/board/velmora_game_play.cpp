// The run as a whole: its start, its pauses and its end.

#include "modes/pawkeys/board/velmora_game_play.h"

#include "analytics/tracking_manager.h"
#include "audio/clip_sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "core/profile/profile_manager.h"
#include "core/util/main_game_utils.h"
#include "engine/host/time.h"
#include "engine/render/camera.h"
#include "modes/pawkeys/board/level_loader.h"
#include "modes/pawkeys/board/note_start.h"
#include "modes/pawkeys/board/speed_game_controller.h"
#include "modes/pawkeys/main_game_scene_manager.h"
#include "modes/pawkeys/themes/themes_in_game_controller.h"
#include "modes/pawkeys/ui_main_game_controller.h"

namespace Harlune::Velmora {
namespace {
// CheckGenerateNewTile spawns one tile for each it recycles, so the window keeps this size until
// the song's tiles run out.
constexpr int kLiveTiles = 10;
// OnAppPause undoes a pause shorter than this by itself. After a longer one the board waits for a
// tap.
constexpr double kUnnoticedPause = 0.1;  // seconds
constexpr float kTutorialEndDelay = 3;
constexpr int kEndlessMode = 1;
}  // namespace

// Keeps plain pointers, so the peers must outlive this component. OnStart already uses them, so
// this has to be called before it.
void VelmoraGamePlay::Connect(const Peers& peers) {
  m_sceneController = &peers.sceneController;
  m_speedController = &peers.speedController;
  m_uiController = &peers.uiController;
  m_themesCat = &peers.themesCat;
  m_levelLoader = &peers.levelLoader;
  m_noteStart = &peers.noteStart;
}

void VelmoraGamePlay::OnEnable() {
  RegisterListener(*this, PawkeysEventID::PT_LoadSongCompleted, &VelmoraGamePlay::PrepareNewGame);
  RegisterListener(*this, PawkeysEventID::PT_GameOver, &VelmoraGamePlay::OnGameOver);
}

void VelmoraGamePlay::OnDisable() {
  RemoveListener(*this, PawkeysEventID::PT_LoadSongCompleted, &VelmoraGamePlay::PrepareNewGame);
  RemoveListener(*this, PawkeysEventID::PT_GameOver, &VelmoraGamePlay::OnGameOver);
}

void VelmoraGamePlay::OnStart() {
  TrackingFirstGameStart();
  m_themesCat->SetActive(true);
  m_CurrentThemes = m_themesCat;
  m_CurrentThemes->Initialize();
  ClipSoundManager::Instance().UpdateMusicLatency(GameManager::Instance().RemoteConfigData().MusicTimeLatency);
  m_noteStart->SetupGameController(*this);
  // With an orthographicSize of 9.6 the bottom lies at -9.6. The miss test, the recycling and the
  // grade bands all measure from this height.
  bottomOfScreenPosition = {0, -Camera::Main().orthographicSize, 10};
}

// Runs when the song has loaded, so ListTilesData must be filled by then. The stage stays
// Initialized, in which OnUpdate handles input but moves nothing, until StartGame.
void VelmoraGamePlay::PrepareNewGame() {
  CurrentGameStage = GameStage::Initialized;
  m_listNoteActive.clear();
  dicTouchCover.clear();
  dicTouch.clear();
  NumTileConsumed = 0;
  numTileGenerated = 0;
  NumContinue = 1;
  GameManager::Instance().Song_CurrentStar = 0;
  m_speedController->PrepareNewGame();
  // Must come before the loop, because GenerateNextTile returns at once when its index reaches
  // this count. With 6 tiles, the last four of the ten calls do nothing.
  CountListTileData = static_cast<int>(ListTilesData.size());
  for (int i = 0; i < kLiveTiles; ++i) GenerateNextTile();
}

void VelmoraGamePlay::OnUpdate() {
  // Read before the input, since a tap may turn Continue into Playing within
  // OnProcessInputControl.
  const bool wasSuspended = CurrentGameStage == GameStage::Continue;
  OnProcessInputControl();
  cacheDeltaMove = Vec2(0);  // a hold does not grow on a board that stands still
  // A song that a tap resumes is heard from the next frame on, and the board waits for it.
  if (CurrentGameStage != GameStage::Playing || wasSuspended) return;
  // Scrolling comes before the miss test, so tiles are judged where they now stand. When a miss
  // ends the run, nothing is recycled in that frame.
  MoveNote();
  if (CheckMissingNote()) return;
  CheckGenerateNewTile();
  TrackingFirstUserStart();
}

// Touches the song only when the stage is Continue. For a new run it just switches the stage and
// the UI, and StartAutoPlayMusic starts the song.
void VelmoraGamePlay::StartGame(float startTime) {
  if (CurrentGameStage == GameStage::Continue) {
    ClipSoundManager& song = ClipSoundManager::Instance();
    // The exchange also clears the flag, so a later resume seeks in the song unless another app
    // pause sets it again.
    if (std::exchange(m_isSongWithBoard, false)) {
      song.SetPauseSong(false);  // whatever the tap, the board is where the song stopped
    } else if (startTime != kAtNextTile) {
      song.ResumeSong(startTime);
    } else if (const NoteSimple* next = FirstClickable()) {
      // The tap named no tile, so the song jumps to the next one to play: if that tile starts at
      // 12.5 s, the song goes on from 12.5 s.
      song.ResumeSong(next->Data().startTime);
    } else {
      song.SetPauseSong(false);  // only the song's ending is left
    }
  }
  m_noteStart->SetActive(false);
  CurrentGameStage = GameStage::Playing;
  m_uiController->OffStatusBar();
  m_themesCat->SetActive(false);
}

void VelmoraGamePlay::StartAutoPlayMusic(Vec3 /*pos*/) {
  GameManager::Instance().ClearButtonBackAction();
  // front() needs at least one tile, so the level must be loaded before this is called.
  ClipSoundManager::Instance().PlaySong(ListTilesData.front().startTime);
}

void VelmoraGamePlay::LastNoteCompleted() {
  m_speedController->LastNoteCompleted();
  if (GameManager::IsPlayingTutorialSong) Spawn(*this, FinishTutorialSong());
}

Routine VelmoraGamePlay::FinishTutorialSong() {
  co_await Seconds(kTutorialEndDelay);
  GameManager::IsPlayingTutorialSong = false;
  ProfileManager::Instance().SetIsTutorialSongPlaying(false);
  ProfileManager::Instance().SetIsTutorialSongCompleted(true);
  m_sceneController->EndGame();
}

void VelmoraGamePlay::OnVibrate() const { GameManager::Instance().OnTriggerVibration(); }

void VelmoraGamePlay::ProcessEndGame() {
  CurrentGameStage = GameStage::GameOver;
  PostEvent(*this, PawkeysEventID::PT_GameOver);
}

// The board stands still in this stage until a tap reaches StartGame. NumContinue begins at 1, so
// the first revive makes it 2.
void VelmoraGamePlay::ContinueGame() {
  CurrentGameStage = GameStage::Continue;
  m_isSongWithBoard = false;  // the board has been slid back to the tile to play
  ++NumContinue;
}

void VelmoraGamePlay::PauseGame() {
  // Set before OnAppPause, whose Playing branch is thereby skipped: the song stops, but no pause
  // time is recorded and a tap on the board does not resume the run.
  CurrentGameStage = GameStage::GameOver;
  OnAppPause(true);
}

// The wait is measured in real time. Back after 0.05 s, the run goes on at once; back after 2 s,
// it stays in Continue and the next tap resumes it through StartGame.
void VelmoraGamePlay::OnAppPause(bool paused) {
  if (paused) {
    if (CurrentGameStage == GameStage::Playing) {
      CurrentGameStage = GameStage::Continue;
      m_isSongWithBoard = true;
      timeBetweenPause = Time::RealNow();
    }
    ClipSoundManager::Instance().SetPauseSong(true);
  } else if (CurrentGameStage == GameStage::Continue && Time::RealNow() - timeBetweenPause < kUnnoticedPause) {
    CurrentGameStage = GameStage::Playing;
    m_isSongWithBoard = false;
    ClipSoundManager::Instance().SetPauseSong(false);
  }
}

void VelmoraGamePlay::ChangeModeGame(int mode) {
  if (mode != kEndlessMode) return;
  m_noteStart->ChangeEndlessNote();
  m_speedController->SkipStar();
  // The int argument selects the overload that posts a score event without a grade.
  IncreaseScore(CountListTileData * 3);
}

void VelmoraGamePlay::ChangeSpeedBigNote(bool isNoteBig) { m_speedController->ChangeSpeedBigNote(isNoteBig); }

float VelmoraGamePlay::GetCurrentSongPercentChallenge() const {
  // The divisor is at least 1, so an empty list gives no division by zero. 30 tiles played of 120
  // give 0.25.
  return Clamp01(static_cast<float>(*NumTileConsumed) / static_cast<float>(std::max(CountListTileData, 1)));
}

float VelmoraGamePlay::GetCurrentSongPercent() const { return m_speedController->GetCurrentPercentSong(); }
float VelmoraGamePlay::GetSpeedRatio() const { return m_speedController->GetSpeedRatio(); }

// Star 1 reads record 0: with a record of 40 and 25 tiles played, 15 remain. The result drops
// below zero once the record is passed, and a star outside 1 to 6 gives -1.
int VelmoraGamePlay::GetNumTileTillNextStar(int currentStar) const {
  if (currentStar < 1 || currentStar > 6) return -1;
  return static_cast<int>(m_speedController->starRecords.at(currentStar - 1)) - NumTileConsumed;
}

const Pawkeys::ThemesInGameDataModel& VelmoraGamePlay::CurrentThemes() const {
  return *m_CurrentThemes->CurrentThemes();
}

const LevelDataModel& VelmoraGamePlay::CurrentLevelData() const { return m_levelLoader->LevelData; }

void VelmoraGamePlay::SetGlobalScale(Object& t, Vec2 globalScale) {
  // With its own scale at 1, WorldScale gives what the parents contribute. Under parents scaled by
  // 2, a wanted scale of 1 becomes a local 0.5. Without this step the old local scale would be
  // divided out as well.
  t.scale = Vec2(1);
  t.scale = globalScale / t.WorldScale();
}

void VelmoraGamePlay::TrackingFirstGameStart() {
  m_isFirstTime = GameManager::Instance().IsFirstTime;
  if (m_isFirstTime) TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_GAME_START);
}

// OnUpdate reaches this only while the board runs, so time spent paused does not count towards
// TIME_USER_START. Clearing m_isFirstTime keeps the event from being logged again.
void VelmoraGamePlay::TrackingFirstUserStart() {
  if (!m_isFirstTime) return;
  m_timeCountFirstTime += Time::Delta();
  if (m_timeCountFirstTime < GameConfig::TIME_USER_START) return;
  TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_USER_START);
  m_isFirstTime = false;
  GameManager::Instance().IsFirstUserStart = true;
}

}  // namespace Harlune::Velmora

/*
 * Runs one song from set-up to the result popup. Chart events become groups of tiles, placed on a
 * board by start time, and during play the board scrolls down while the lowest tile is offered to
 * the player controller. Bites come back through DestroyNote and DestroyGroup, which start the
 * song, create the next group and count toward the stars. The game state gates this: scrolling
 * needs Playing, and a pause or a continued miss leads to Continue, from which a tap resumes.
 * Either stop clears the music flag, so the next bite sets the song to its own time.
 */
#include "modes/yumble/game_controller.h"

#include "analytics/tracking_manager.h"
#include "audio/clip_sound_manager.h"
#include "audio/sound_manager.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "engine/base/app_state.h"
#include "engine/base/random.h"
#include "engine/host/time.h"
#include "engine/storage/record_json.h"
#include "engine/storage/resources.h"
#include "modes/pawkeys/songs/playable_chart.h"
#include "modes/whiskspin/ui_pop_up_continue.h"
#include "modes/yumble/board/yb_pool_item.h"
#include "modes/yumble/player_controller.h"
#include "modes/yumble/themes/skin_manager.h"
#include "modes/yumble/themes/theme_manager.h"
#include "modes/yumble/themes/yb_skin.h"
#include "modes/yumble/themes/yb_theme.h"
#include "modes/yumble/yb_main_game_ui.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune::Yumble {
namespace {

constexpr float kChainStep = 0.66f;    // of a DurationNote: a note gets a tile for each of these after its first
constexpr float kResumeHeight = 4.5f;  // where the next tile waits after a stop, clear of the star bar
constexpr int kLongestChain = 400;     // tiles; the pool holds a board full of these
constexpr float kRewindSeconds = 0.3f;
constexpr float kEndingPause = 1.5f;  // seconds

}  // namespace

// --- Set-up

void GameController::OnStart() {
  ClipSoundManager::Instance().UpdateMusicLatency(GameManager::Instance().RemoteConfigData().YumbleMusicTimeLatency);
  // Theme and pool come first, because filling the board needs the sorting order, the sprites and
  // the registered templates.
  SetupTheme();
  m_view.poolItem.Init();
  m_view.playerController.PrepareNewGame(*this);
  PrepareNewGame();
  TrackingManager::Instance().LogStartMode(GameMode::Yumble);
}

void GameController::CheckContent(ContentCheck& check) {
  using namespace GameDataFilePath;
  check.Require(Pawkeys::ReadPlayableChart(ClipSoundManager::Instance().SongDataString()).has_value(),
                "the chart can't be played");
  const auto skins = LoadAsset<YB_SkinData>(YB_SkinData::PATH);
  check.Require(skins && !skins->skins.empty(), "the skins are missing");
  const auto themes = LoadAsset<YB_ThemeData>(YB_ThemeData::PATH);
  if (!check.Require(themes && themes->TotalTheme() > 0, "the themes are missing")) return;
  for (const YB_Theme& theme : themes->themes) {
    for (const char* sprite : {THEME_SPRITE_BG, THEME_SPRITE_BOT_OFFSET, THEME_SPRITE_TILE, THEME_SPRITE_TILE_DROP,
                               THEME_SPRITE_TILE_LONG, THEME_SPRITE_TILE_LONG_DROP}) {
      const std::string path = ThemeResourcePath(sprite, theme.name);
      check.Require(Resources::Has(path + ".png"), "theme " + theme.name + " has no " + path);
    }
  }
}

namespace {
AppValue<std::optional<int>> g_nextTheme;  // drawn when the scene is listed, used when it starts
}  // namespace

std::optional<std::string> GameController::PickNextTheme() {
  const auto themes = LoadAsset<YB_ThemeData>(YB_ThemeData::PATH);
  if (!themes || themes->TotalTheme() == 0) return std::nullopt;
  *g_nextTheme = Random::Int(0, themes->TotalTheme());
  return themes->Theme(**g_nextTheme).name;
}

void GameController::SetupTheme() {
  // Taking the pick also clears it, so a later game that was not listed draws a theme of its own.
  const std::optional<int> picked = std::exchange(*g_nextTheme, std::nullopt);
  m_view.themeManager.ViewTheme(picked ? *picked : Random::Int(0, m_view.themeManager.TotalTheme()));
  const YB_Theme& theme = m_view.themeManager.CurrentTheme();
  m_startSortingOrder = theme.sortingOrderOffset == 1 ? SORTING_ORDER_INCREASE : SORTING_ORDER_DECREASE;
  m_view.skinManager.SetSkin(theme.name);
  m_view.playerController.Anim().SetSkin(m_view.skinManager.CurrentSkin());
}

void GameController::ApplyNewPlayerPosition(float deltaPosY) {
  m_view.tutTrans.position.y += deltaPosY;
  m_posDieY = m_view.posDie.position.y += deltaPosY;
}

void GameController::PrepareNewGame() {
  GameManager& game = GameManager::Instance();
  const auto chart = Pawkeys::ReadPlayableChart(ClipSoundManager::Instance().SongDataString());
  game.CurrentSongMusicData = chart.value();
  LoadData(*chart);
  game.Song_CurrentStar = 0;
  m_posDieY = m_view.posDie.position.y;
  // With a DurationNote of 0.25 s this is 2 / 0.25 = 8 units per second.
  m_baseSpeed = m_currentSpeed = TILE_UNIT / m_secondPerTile;
  for (int i = 0; i < kGroupsOnBoard; ++i) CreateNextNote();
  m_view.mainUI.PrepareNewGame();
}

void GameController::LoadData(const SongMusicDataModel& chart) {
  m_listNoteData.clear();
  m_secondPerTile = chart.DurationNote;
  // Shifts the chart so that its first note counts as time 0; the event list must not be empty.
  m_noteStartTimeOffset = -chart.eventList.front().StartTime;
  for (const EventNoteData& event : chart.eventList) {
    // With a DurationNote of 0.25 s a step is 0.165 s: an event of 1 s has 6 whole steps and gets
    // 5 tiles, one of 0.2 s has 1 step and is raised from 0 to 1 tile.
    const int steps = static_cast<int>((event.EndTime - event.StartTime) / (m_secondPerTile * kChainStep));
    m_listNoteData.push_back({event.StartTime, std::clamp(steps - 1, 1, kLongestChain)});
  }
  m_countListNoteData = static_cast<int>(m_listNoteData.size());
}

// --- The board

void GameController::CreateNextNote() {
  // The index starts at -1, so the first call creates note 0; once the last note is out, calls do
  // nothing.
  if (m_currentIndexNoteCreated < m_countListNoteData - 1) CreateNewNote(m_listNoteData[++m_currentIndexNoteCreated]);
}

void GameController::CreateNewNote(const TileData& data) {
  // The lane comes before the new height, since the picker measures the gap from m_tilePos.y,
  // still the top of the last group.
  m_tilePos.x = m_notePosX.at(tileIndexRandom(data.StartTime));
  m_tilePos.y = BoardHeightAt(data.StartTime);
  TileGroup& group = m_view.noteManager.NewGroup(m_view.poolParent, m_tilePos);

  // Two normal tiles would add up to the score of a long one.
  const int count = data.NoteCount == 2 ? 1 : data.NoteCount;
  // Only a single tile can be long, so a total of 2 means a long tile and 3 or more a chain.
  const bool isLong = count == 1 && Random::Float() <= m_tileLongRate;
  const int score = isLong ? TileController::kLongScore : TileController::kNormalScore;
  const YB_ThemeAsset& asset = m_view.themeManager.CurrentAsset();
  for (int k = 0; k < count; ++k) {
    m_view.noteManager.NewTile(group.GetObject(), {0, static_cast<float>(k) * m_subNoteHeight, 0})
        .Setup(data.StartTime, score, isLong ? asset.tileSpriteLong : asset.tileSprite,
               m_startSortingOrder + k * asset.sortingOrderOffset);
  }
  // A chain of 5 tiles at the default spacing of 0.45 ends 2.25 above its start.
  m_tilePos.y += static_cast<float>(count) * m_subNoteHeight;
  group.Setup(count * score);
}

int GameController::tileIndexRandom(float startTime) { return m_lanes.Next(BoardHeightAt(startTime) - m_tilePos.y); }

// A note 1 s after the first, at 8 units per second and the default offset of 3.5, stands at 1 * 8
// + 3.5 = 11.5.
float GameController::BoardHeightAt(float startTime) const {
  return (startTime + m_noteStartTimeOffset) * m_baseSpeed + m_startTileOffsetY;
}

// --- Play

bool GameController::CanStart() const { return m_view.mainUI.CanStart(); }

int GameController::CurrentStar() { return GameManager::Instance().Song_CurrentStar; }

void GameController::StartGame() {
  // A tap during Pause or GameOver changes nothing; a missed run has to pass through ContinueGame
  // first.
  if (m_currentGameState != GameState::Initialize && m_currentGameState != GameState::Continue) return;
  m_currentGameState = GameState::Playing;
  m_view.mainUI.OffStatusBar();
}

void GameController::OnUpdate() {
  if (m_currentGameState != GameState::Playing || !FirstTile()) return;
  MoveNote();
  CheckMissingNote();
}

// Far down the board a float rounds every step the same way, so what is lost is carried to the next frame.
void GameController::MoveNote() {
  float& height = m_view.poolParent.position.y;
  // Near a height of 1000 neighbouring floats are about 0.00006 apart, so the sum is done in
  // double and the rounding error kept.
  const double exact = height + m_scrollRemainder - static_cast<double>(m_currentSpeed) * Time::SmoothDelta();
  height = static_cast<float>(exact);
  m_scrollRemainder = exact - height;
}

void GameController::CheckMissingNote() {
  Object* tile = FirstTile();
  PlayerController& cat = m_view.playerController;
  if (tile->WorldPosition().y >= m_posDieY) return cat.CheckTriggerTile(tile, m_currentSpeed);
  // Below the die line a group already bitten counts as finished, leftovers included; an untouched
  // one gets a last check for a bite lost between two frames before it is a miss.
  if (!FindGroup(tile->Parent()->name)->IsUntouched()) return cat.DestroyGroup();
  if (cat.CatchSkippedTile(*tile, m_currentSpeed)) return;
  cat.PlayCryAnim();
  StartRoutine(EndGameByMissing(tile));
}

void GameController::DestroyNote(TileController& tile) {
  // After a pause in the middle of a chain the next tile stands higher than its note, and so later in the song.
  if (!m_isPlayingMusic) StartMusic(tile.StartTime() + tile.GetObject().position.y / m_baseSpeed);
  // The tile goes last, because its start time and height are read above.
  m_view.noteManager.DestroyTile(tile.GetObject());
}

void GameController::StartMusic(float time) {
  StartGame();
  if (m_currentGameState != GameState::Playing || m_isPlayingMusic) return;
  m_isPlayingMusic = true;
  ClipSoundManager::Instance().PlaySong(time);
}

void GameController::DestroyGroup(TileGroup& group) {
  m_view.noteManager.DestroyGroup(group);
  DoUpdateSongPercent();
}

void GameController::DoUpdateSongPercent() {
  // Each finished group brings in the next note, which keeps the number on the board steady until
  // the chart runs out.
  CreateNextNote();
  ++m_countNoteDestroyed;
  UpdateSongPercent();
}

void GameController::UpdateSongPercent() {
  // With the default thresholds a chart of two notes gives 0.5 and one star, then 1 and the other
  // two.
  const float progress = static_cast<float>(m_countNoteDestroyed) / static_cast<float>(m_countListNoteData);
  m_view.mainUI.UpdateSongSlide(progress);
  // The last group of a very short chart brings several stars at once.
  int& stars = GameManager::Instance().Song_CurrentStar;
  while (stars < std::ssize(m_starFlag) && progress >= m_starFlag.at(stars)) m_view.mainUI.DisplayStar(stars++);
  if (stars < std::ssize(m_starFlag)) return;
  ClipSoundManager::Instance().StopSong();
  StartRoutine(IEAnimWinGame());
}

// --- Stops

void GameController::Interrupt(GameState state) {
  ClipSoundManager::Instance().SetPauseSong(true);
  // With the flag cleared, the next bite starts the song again at that tile's time.
  m_isPlayingMusic = false;
  m_currentGameState = state;
  m_view.playerController.ReleaseUntouchedGroup();
}

void GameController::RewindBoardTo(const Object& tile) const {
  // A tile at 0.9 in a group at 20 sends the board to 4.5 - 20.9 = -16.4, which leaves the tile at
  // 4.5.
  tween::LocalMoveY(m_view.poolParent, kResumeHeight - (tile.position.y + tile.Parent()->position.y), kRewindSeconds);
}

void GameController::OnAppPause(bool paused) {
  // The next call after a pause, whatever its flag, leads to Continue, where the game waits for a
  // tap.
  if (m_currentGameState == GameState::Pause) {
    m_currentGameState = GameState::Continue;
    m_view.mainUI.DisplayTut(true);
  } else if (paused && m_currentGameState == GameState::Playing && FirstTile()) {
    Interrupt(GameState::Pause);
    RewindBoardTo(*FirstTile());
  }
}

Routine GameController::EndGameByMissing(Handle<Object> tile) {
  SoundManager::Instance().PlaySound(SoundManager::ERROR_PIANO);
  Interrupt(GameState::GameOver);
  const Handle<Object> group = tile->Parent();
  NoteManager::StopAllTweensInGroup(*group);
  // The height is saved before the fall, because the group must be put back there when the wait is
  // over.
  const float height = group->position.y;
  const Handle<Object> drop = ObjectPool::Spawn(m_view.foodDropPref.name, tile->WorldPosition(), tile);
  DoDropFood(*group, *drop, height);

  co_await Seconds(kEndingPause);
  DoRevertPositionToContinue(*group, *drop, height);
  RewindBoardTo(*tile);
  UIPopUpManager::Instance()
      .CreatePopUp<Whiskspin::UI_PopUp_Continue>(GameDataFilePath::WHISKSPIN_POPUP_CONTINUE)
      .SetUp(Bind(*this, &GameController::ContinueGame), Bind(*this, &GameController::EndGame));
}

void GameController::DoDropFood(Object& group, Object& drop, float height) {
  drop.SetActive(false);
  tween::LocalMoveY(group, height - DROP_DISTANCE, DROP_SPEED).OnComplete(drop, [this, &group, &drop] {
    group.SetActive(false);
    drop.GetAll<SpriteRenderer>(true).at(0)->sprite = FoodDropSprite(*group.Get<TileGroup>());
    drop.scale = Vec2(1);
    // Zero is the tile's own spot, since the drop is still its child here; it moves to the board
    // next because the group is now inactive.
    drop.position = Vec3(0);
    drop.SetParent(m_view.poolParent, true);
    drop.SetActive(true);
  });
}

SpriteRef GameController::FoodDropSprite(const TileGroup& group) const {
  const YB_ThemeAsset& asset = m_view.themeManager.CurrentAsset();
  return group.IsLongTile() ? asset.tileSpriteLongDrop : asset.tileSpriteDrop;
}

void GameController::DoRevertPositionToContinue(Object& group, Object& drop, float height) {
  KillTweens(group);  // one very long frame may have ended the wait before the fall
  ObjectPool::Despawn(drop);
  group.SetActive(true);
  group.position = {group.position.x, height, 0};
}

void GameController::ContinueGame() {
  m_currentGameState = GameState::Continue;
  m_view.playerController.PlayIdleAnim();
  m_view.mainUI.DisplayTut(true);
}

Routine GameController::IEAnimWinGame() {
  // Set before the first wait, so that the board stops and taps are ignored while the ending
  // plays.
  m_currentGameState = GameState::GameOver;
  m_view.mainUI.DisplayCompletedSong();
  co_await Seconds(kEndingPause);
  SoundManager::Instance().PlaySound(SoundManager::YB_MEOW_END);
  co_await Seconds(kEndingPause);
  EndGame();
}

void GameController::EndGame() {
  ClipSoundManager::Instance().StopSong();
  UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::YB_POPUP_YBRESULT);
}

}  // namespace Harlune::Yumble

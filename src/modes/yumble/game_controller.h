#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/records/song_music_data_model.h"
#include "modes/yumble/board/lane_picker.h"
#include "modes/yumble/board/note_manager.h"
#include "modes/yumble/board/tile_data.h"
#include "shell/content_check.h"

namespace Harlune::Yumble {

class PlayerController;
class SkinManager;
class ThemeManager;
class YB_MainGameUI;
class YB_PoolItem;

// One run of a song: its notes fall as food, and the song plays from the first bite. Lengths are world units.
class GameController : public Component {
 public:
  enum class GameState { Initialize, Playing, Pause, Continue, GameOver };

  static constexpr float TILE_UNIT = 2;  // the board's travel in one DurationNote
  static constexpr float DROP_DISTANCE = 1.5f;
  static constexpr float DROP_SPEED = 0.05f;  // seconds for that distance
  static constexpr int SORTING_ORDER_INCREASE = -90;
  static constexpr int SORTING_ORDER_DECREASE = -50;
  static constexpr int kGroupsOnBoard = 10;

  // What the current song needs, with the themes and skins; asked before the scene is built.
  static void CheckContent(ContentCheck& check);
  // Draws the theme of the next game, when its scene is listed, so that the other themes' backdrops (6.4 MiB each at
  // 1080x1920) are not loaded. Gives its name; none when there are no themes.
  static std::optional<std::string> PickNextTheme();

  struct View {
    YB_MainGameUI& mainUI;
    YB_PoolItem& poolItem;
    SkinManager& skinManager;
    ThemeManager& themeManager;
    NoteManager& noteManager;
    PlayerController& playerController;
    Object& poolParent;  // the board
    Object& posDie;      // a tile below it is missed
    Object& tutTrans;
    Template foodDropPref;
  };

  explicit GameController(View view) : m_view(std::move(view)) {}

  void StartGame();
  void ContinueGame();
  void DestroyNote(TileController& tile);  // it was eaten
  void DestroyGroup(TileGroup& group);     // it was eaten, at least in part
  void ApplyNewPlayerPosition(float deltaPosY);

  TileController* FindTile(const std::string& name) const { return m_view.noteManager.FindTile(name); }
  TileGroup* FindGroup(const std::string& name) const { return m_view.noteManager.FindGroup(name); }
  Object* FirstTile() const { return m_view.noteManager.FirstTile(); }
  GameState CurrentState() const { return m_currentGameState; }
  bool CanStart() const;
  static int CurrentStar();

  // For the scene to set.
  float m_tileLongRate = 0;  // the chance that a single tile is a long one
  float m_startTileOffsetY = 3.5f;
  float m_subNoteHeight = 0.45f;  // between the tiles of a chain
  std::array<float, LanePicker::kLanes> m_notePosX{-2.2f, 0, 2.2f};
  std::array<float, 3> m_starFlag{0.33f, 0.67f, 1};

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;

  void SetupTheme();
  void PrepareNewGame();
  void LoadData(const SongMusicDataModel& chart);
  void CreateNextNote();
  void CreateNewNote(const TileData& data);
  int tileIndexRandom(float startTime);
  float BoardHeightAt(float startTime) const;

  void MoveNote();
  void CheckMissingNote();
  void StartMusic(float time);
  void DoUpdateSongPercent();
  void UpdateSongPercent();

  void Interrupt(GameState state);
  void RewindBoardTo(const Object& tile) const;
  Routine EndGameByMissing(Handle<Object> tile);
  void DoDropFood(Object& group, Object& drop, float height);
  static void DoRevertPositionToContinue(Object& group, Object& drop, float height);
  SpriteRef FoodDropSprite(const TileGroup& group) const;
  Routine IEAnimWinGame();
  void EndGame();

  View m_view;
  GameState m_currentGameState = GameState::Initialize;
  float m_baseSpeed = 0;  // per second of the chart
  float m_currentSpeed = 0;
  double m_scrollRemainder = 0;
  float m_secondPerTile = 0.25f;
  std::vector<TileData> m_listNoteData;
  int m_countListNoteData = 0;
  int m_currentIndexNoteCreated = -1;
  int m_countNoteDestroyed = 0;
  float m_posDieY = 0;
  bool m_isPlayingMusic = false;
  int m_startSortingOrder = 0;
  float m_noteStartTimeOffset = 0;
  Vec3 m_tilePos{0};  // the top of the last group
  LanePicker m_lanes;
};

}  // namespace Harlune::Yumble

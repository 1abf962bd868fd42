#pragma once

#include <map>

#include "engine/scene/object.h"
#include "modes/pawkeys/board/level_data_model.h"
#include "modes/pawkeys/board/touch_cover.h"

namespace Harlune::Pawkeys {
struct ThemesInGameDataModel;
}

namespace Harlune::Velmora {

class LevelLoader;
class MainGameSceneManager;
class NoteMulti;
class NoteSimple;
class NoteStart;
class SpeedGameController;
class ThemesInGameController;
class UIMainGameController;

// The tile game: a window of ten tiles that scrolls down four columns, and the fingers that play them.
class VelmoraGamePlay : public Component {
 public:
  enum class GameStage { None, Initialized, Playing, Listening, Continue, AutoPlay, GameOver };

  // Lengths are world units.
  static constexpr float PERFECT_POSITION_TILE = 0.8f;  // tiles above the screen's bottom
  static constexpr float DEFAULT_SIZE_TILE_X = 2.7f;
  static constexpr float DEFAULT_SIZE_TILE_Y = 4.8f;
  static constexpr float DEFAULT_SCALE_NOTE = 1;
  static constexpr int TILE_COLUMN = 4;
  static constexpr float OFFSET_POSITION = 2.7f;  // between the centres of two columns
  static constexpr float kLeadIn = 15;            // from the container's origin to the first tile
  static constexpr float kAtNextTile = -1;        // a start time for StartGame
  static constexpr char NOTE_NORMAL[] = "NoteNormal";
  static constexpr char NOTE_LONG[] = "NoteLong";
  static constexpr char NOTE_BIG[] = "NoteBig";
  static constexpr char START[] = "Start";
  static inline AppValue<float> SIZE_TAIL_X{2.7f};
  static inline AppValue<float> SECOND_PER_TILE{0.5f};
  static inline AppValue<int> NumTileConsumed;
  static inline AppValue<bool> IsEndGame;

  static constexpr float ColumnX(int column) { return (static_cast<float>(column) - 1.5f) * OFFSET_POSITION; }
  static float HeightOf(float seconds) { return DEFAULT_SIZE_TILE_Y * seconds / SECOND_PER_TILE; }
  static void SetGlobalScale(Object& t, Vec2 globalScale);

  // The rest of the scene, most of which refers back to this controller.
  struct Peers {
    MainGameSceneManager& sceneController;
    SpeedGameController& speedController;
    UIMainGameController& uiController;
    ThemesInGameController& themesCat;
    LevelLoader& levelLoader;
    NoteStart& noteStart;
  };
  explicit VelmoraGamePlay(Object& poolContainer) : poolContainer(poolContainer) {}
  void Connect(const Peers& peers);
  void Initialize() { m_isInitialized = true; }

  // --- The run

  // After a revive the song goes on from `startTime`, after an app pause from where it stopped.
  void StartGame(float startTime);
  void StartAutoPlayMusic(Vec3 pos);
  void TileFinished() { ++*NumTileConsumed; }
  void LastNoteCompleted();
  void OnVibrate() const;
  void ProcessEndGame();
  bool CanContinue() const { return CurrentNumStar < 3; }
  void ContinueGame();
  void PauseGame();
  void ChangeModeGame(int mode);
  void ChangeSpeedBigNote(bool isNoteBig);
  void CreateEffectIngame(int /*index*/) {}

  float GetCurrentSongPercentChallenge() const;
  float GetCurrentSongPercent() const;
  float GetSpeedRatio() const;
  int GetNumTileTillNextStar(int currentStar) const;
  const Pawkeys::ThemesInGameDataModel& CurrentThemes() const;
  const LevelDataModel& CurrentLevelData() const;
  ThemesInGameController& Themes() const { return *m_themesCat; }
  MainGameSceneManager& SceneController() const { return *m_sceneController; }

  // --- Tiles

  void GenerateNextTile();
  void CreateNewNote(TileData& data, Vec3 spawnPos, int column, float height, bool isFirstNote, bool isLastNote);
  // The first tile that is not played yet, or else the oldest; none on an empty board.
  NoteSimple* GetNoteNeedTouch() const;
  bool IsFarAway(const NoteSimple& note) const;  // all of it is above the band of the best grade
  const std::vector<NoteSimple*>& ActiveNotes() const { return m_listNoteActive; }  // oldest first

  // --- Fingers

  void OnProcessInputControl();
  void ProcessControlTouch(TouchCover touch);
  // Whether a tap on an empty cell lies in the row of the next tile.
  bool CheckGameOver(const TouchCover& touch);
  void OnHoldTouch(TouchCover touch);
  void ResetTouch(TouchCover touch);
  void CacheTouchForNote(const TouchCover& touch, NoteMulti& note) { dicTouch[touch.fingerId] = &note; }
  void IncreaseScore(float posY);  // grades a tap at that world height
  void IncreaseScore(int score);   // scores without a grade

  Object& poolContainer;
  GameStage CurrentGameStage = GameStage::None;
  std::vector<TileData> ListTilesData;
  int CountListTileData = 0;
  int CurrentNumStar = 0;
  int NumContinue = 1;
  Vec2 cacheDeltaMove{0};  // the last frame's scroll, in the container's units
  Vec3 bottomOfScreenPosition{0};

  // A tap reaches below the finger, the further the faster the board runs.
  float maxRectTouch = 4.8f;
  float startSpeedToOverlap = 10;
  float maxSpeedOverlapRect = 35;

 private:
  void OnCreate() override { IsEndGame = false; }
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;

  void PrepareNewGame();
  void OnGameOver() { IsEndGame = true; }
  void TrackingFirstGameStart();
  void TrackingFirstUserStart();
  Routine FinishTutorialSong();
  // The world height at which the best grade starts. The band is one tile high.
  float BestBandBottom() const { return bottomOfScreenPosition.y + DEFAULT_SIZE_TILE_Y * PERFECT_POSITION_TILE; }

  int PickColumn(bool nextToDuet) const;
  NoteSimple* FirstClickable() const;
  void MoveNote();
  bool CheckMissingNote();  // true when the run ends
  void PressAutomatically(NoteSimple& note);
  void CheckGenerateNewTile();

  void OnTouchBegan(const TouchCover& touch);
  void OnTouchObject(const TouchCover& touch, Object& object, Vec2 point);
  bool CanTouchNote(const NoteSimple& note) const;

  Routine EndGameByMiss(Handle<NoteSimple> missed);
  Routine EndGameByPressWrong(Vec3 touchPos);
  void SlideBackTo(const NoteSimple& note);

  MainGameSceneManager* m_sceneController = nullptr;
  SpeedGameController* m_speedController = nullptr;
  UIMainGameController* m_uiController = nullptr;
  ThemesInGameController* m_themesCat = nullptr;
  ThemesInGameController* m_CurrentThemes = nullptr;
  LevelLoader* m_levelLoader = nullptr;
  NoteStart* m_noteStart = nullptr;

  std::vector<NoteSimple*> m_listNoteActive;
  NoteSimple* m_notePressWrong = nullptr;
  int numTileGenerated = 0;
  int lastGeneratedTileColumn = 0;
  int lastDualTileIndex = -1;
  std::map<int, TouchCover> dicTouchCover;
  std::map<int, NoteMulti*> dicTouch;  // the long tile that each finger holds

  double timeBetweenPause = 0;     // real time of the last app pause
  bool m_isSongWithBoard = false;  // an app pause stopped both together, and they go on together
  bool m_isInitialized = false;
  bool m_isFirstTime = false;
  float m_timeCountFirstTime = 0;
};

}  // namespace Harlune::Velmora

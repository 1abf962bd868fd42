#pragma once

#include <optional>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "modes/yumble/board/tile_group.h"
#include "modes/yumble/cat_anim.h"

namespace Harlune::Yumble {

class GameController;

// The cat: it follows the finger and eats what reaches its mouth. Lengths are world units.
class PlayerController : public Component {
 public:
  static constexpr Vec2 VectorLeft{-1, 1};
  static constexpr int TAKE_NOTE_SOUND_AMOUNT = 4;
  static constexpr float AUTO_MOVEMENT_TIME = 0.12f;
  static constexpr float MIN_DISTANCE_CHANGE_DIRECTION = 0.05f;
  static constexpr float FOOD_MOVE_INTO_MOUTH_TIME = 0.12f;
  static constexpr float UI_PLAYER_POSITION_PERCENT = 0.427f;
  static constexpr float PLAYER_OFFSET = 2.07f;
  static constexpr float MIN_TIME_VIBRATION = 0.1f;

  struct View {
    Object& posMaxX;  // the right end of the track
    CatAnim& anim;
    std::vector<Animator*> animTxts;  // the praise
    Object& fxTakeNote;               // all particles on and below it play together
  };

  explicit PlayerController(View view) : m_view(std::move(view)) {}

  void PrepareNewGame(GameController& gameController);
  // Starts on the tile's group, pulls the tile toward the mouth or eats it.
  void CheckTriggerTile(Object* tile, float tileSpeed);
  // Eats a tile that one long frame has carried right through the mouth. False for any other.
  bool CatchSkippedTile(Object& tile, float tileSpeed);
  // Finishes the group being eaten.
  void DestroyGroup();
  // For a run that stops: a group that has not been bitten yet must be reached again.
  void ReleaseUntouchedGroup();
  void PlayIdleAnim() { m_view.anim.PlayIdleAnim(); }
  void PlayCryAnim() { m_view.anim.PlayCryAnim(); }
  CatAnim& Anim() const { return m_view.anim; }

  float m_biteDistance = 1.38f;            // above the mouth: the cat starts on a group
  float m_distanceAttractTileToMouth = 1;  // a tile is pulled in
  float m_eatRadius = 0.35f;               // a tile is eaten
  float m_mouthWidth = 0.6625f;            // to either side

 private:
  void OnUpdate() override;
  void RecalculatePosition();
  void ProcessInputControl();
  void ProcessMovePlayerNew();
  void BeginDrag(const Touch& touch);
  void RotatePlayer(float diffX);
  void MoveTo(Vec2 position) const;
  void StartGroupOf(const Object& tile);
  void Eat(Object& tile);
  void PlayEatEffect(Vec3 position);
  void ShowPraise();

  View m_view;
  Handle<GameController> m_gameController;
  float MAX_MOVE_X = 2.8f;
  int m_moveAtFirst = 0;  // 0 keeps the cat on its track; 1 makes it jump to the finger
  float m_moveFactor = 1.68f;
  bool m_wasStartGame = false;
  bool m_isPlaying = false;
  bool m_isMoveRight = true;

  std::optional<int> m_dragFinger;
  Vec2 m_positionCache{0};  // the cat, when the drag was anchored
  Vec2 m_firstTouchPos{0};  // the finger then, in screen pixels
  Vec2 m_screenOffset{0};

  int m_vibrationDuration = 0;
  double m_lastTimeVibration = 0;
  Handle<TileGroup> m_tileGroup;  // being eaten
  double m_nextPlayTakeNoteFxTime = 0;
  int m_takeNoteSoundIndex = 0;
  int m_priseTxtIndex = -1;
};

}  // namespace Harlune::Yumble

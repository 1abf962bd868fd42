/*
 * Turns touches into the cat's movement and decides when a tile is eaten. A drag is relative: the
 * cat follows the finger's travel from an anchor taken in BeginDrag. The game controller offers
 * the lowest tile during play; the first one in reach claims its group, and the claim lasts until
 * the group's score is used up or its rest is given away, when the game controller is told to
 * remove it. PrepareNewGame must have run before input counts.
 */
#include "modes/yumble/player_controller.h"

#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/util/main_game_utils.h"
#include "engine/anim/particles.h"
#include "engine/base/random.h"
#include "engine/host/platform.h"
#include "engine/host/time.h"
#include "engine/render/camera.h"
#include "modes/yumble/game_controller.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune::Yumble {
namespace {
constexpr double kEatEffectInterval = 0.125;  // seconds
}

using GameState = GameController::GameState;

void PlayerController::PrepareNewGame(GameController& gameController) {
  m_gameController = gameController;
  MAX_MOVE_X = m_view.posMaxX.WorldPosition().x;
  RecalculatePosition();
  m_screenOffset = Screen::Size() / 2.0f;
  const RemoteConfigDataModel& config = GameManager::Instance().RemoteConfigData();
  m_moveAtFirst = config.Yumble_MoveAtFirst;
  m_moveFactor = config.Yumble_MoveFactor;
  m_vibrationDuration = config.Yumble_VibrationDuration;
}

// The taller the phone, the lower the cat.
void PlayerController::RecalculatePosition() {
  if (MainGameUtils::isTablet()) return;
  const float halfHeight = MainGameUtils::deviceHeightMultiplier() * Camera::Main().orthographicSize;
  const float y = PLAYER_OFFSET - halfHeight * UI_PLAYER_POSITION_PERCENT;
  // Only the difference is passed on: a move from -3 to -4 shifts the die line by -1 too.
  m_gameController->ApplyNewPlayerPosition(y - std::exchange(GetObject().position.y, y));
}

void PlayerController::OnUpdate() {
  if (!m_gameController || !m_gameController->CanStart()) {
    // Forgetting the finger makes it take a new anchor once play is possible, so the cat does not
    // jump.
    m_dragFinger.reset();
    return;
  }
  ProcessInputControl();
  ProcessMovePlayerNew();
}

void PlayerController::ProcessInputControl() {
  if (m_gameController->CurrentState() == GameState::GameOver || !Input::PointerWentDown()) return;
  if (!m_wasStartGame && UIPopUpManager::Instance().IsAnyPopupActive()) return;
  m_wasStartGame = m_isPlaying = true;
  m_gameController->StartGame();
  m_view.anim.StartGame();
}

void PlayerController::ProcessMovePlayerNew() {
  if (!m_isPlaying || Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  // A finger whose landing the cat did not see, like the one on the start button, has no anchor yet.
  if (touch.phase == TouchPhase::Began || m_dragFinger != touch.fingerId) return BeginDrag(touch);

  // The added half screen makes zero travel map to the centre of the view. With the camera at x 0,
  // one unit of travel, a factor of 1.5 and an anchor at -0.5 give 1.5 - 0.5 = 1.
  const float travel = Camera::Main().ScreenToWorld(touch.position - m_firstTouchPos + m_screenOffset).x;
  float targetX = travel * m_moveFactor + m_positionCache.x;
  if (m_moveAtFirst == 0 && std::abs(targetX) > MAX_MOVE_X) {
    // Anchored anew, so that the way back answers at once.
    m_positionCache.x = targetX = std::copysign(MAX_MOVE_X, targetX);
    m_firstTouchPos = touch.position;
  }
  RotatePlayer(targetX - GetObject().WorldPosition().x);
  MoveTo({targetX, m_positionCache.y});
}

void PlayerController::BeginDrag(const Touch& touch) {
  m_dragFinger = touch.fingerId;
  m_firstTouchPos = touch.position;
  m_positionCache = GetObject().WorldPosition();
  // Only a fresh landing with m_moveAtFirst at 1 brings the cat under the finger; otherwise the
  // anchor is taken where the cat stands.
  if (m_moveAtFirst != 1 || touch.phase != TouchPhase::Began) return;
  m_positionCache.x = Camera::Main().ScreenToWorld(touch.position).x;
  MoveTo(m_positionCache);
}

void PlayerController::MoveTo(Vec2 position) const {
  GetObject().SetWorldPosition({position, GetObject().WorldPosition().z});
}

void PlayerController::RotatePlayer(float diffX) {
  if (std::abs(diffX) <= MIN_DISTANCE_CHANGE_DIRECTION) return;
  m_isMoveRight = diffX > 0;
  m_view.anim.GetObject().scale = m_isMoveRight ? Vec2(1) : VectorLeft;
}

void PlayerController::CheckTriggerTile(Object* tile, float tileSpeed) {
  if (m_gameController->CurrentState() != GameState::Playing || !tile) return;
  const Vec3 offset = tile->WorldPosition() - m_view.anim.MouthPosition();
  const bool isInLine = std::abs(offset.x) <= m_mouthWidth;
  const float distance = std::abs(offset.y);

  if (!m_tileGroup) {
    if (!isInLine || distance >= m_biteDistance) return;
    StartGroupOf(*tile);
  }
  // A group that the cat has started on counts even when the cat moves away.
  if (!isInLine) return m_tileGroup->IsUntouched() ? Eat(*tile) : DestroyGroup();
  if (distance > m_distanceAttractTileToMouth) return;

  // A long frame could carry the tile past the mouth. At speed 8 and 0.1 s, a tile 0.5 above it
  // would land at -0.3, below an eat radius of 0.2, so it is eaten now.
  const bool wouldPassMouth = offset.y - Time::SmoothDelta() * tileSpeed < -m_eatRadius;
  if (distance <= m_eatRadius || wouldPassMouth) return Eat(*tile);
  // This runs again each frame while the tile is near, so the last pull is ended before a new one
  // starts.
  KillTweens(*tile);
  tween::MoveX(*tile, GetObject().WorldPosition().x, FOOD_MOVE_INTO_MOUTH_TIME);
}

bool PlayerController::CatchSkippedTile(Object& tile, float tileSpeed) {
  const Vec3 offset = tile.WorldPosition() - m_view.anim.MouthPosition();
  // Adds the last frame's travel back: a tile now at -1 that moved 0.9 was at -0.1, within a
  // radius of 0.2, and still counts.
  if (std::abs(offset.x) > m_mouthWidth || offset.y + Time::SmoothDelta() * tileSpeed < -m_eatRadius) return false;
  if (!m_tileGroup) StartGroupOf(tile);
  Eat(tile);
  return true;
}

void PlayerController::StartGroupOf(const Object& tile) {
  m_tileGroup = m_gameController->FindGroup(tile.Parent()->name);
  m_view.anim.PlayEatAnim(m_tileGroup->IsChain());
}

void PlayerController::Eat(Object& tile) {
  TileController& food = *m_gameController->FindTile(tile.name);
  // Read before DestroyNote, which sends the tile back to the pool.
  const int score = food.Score();
  PlayEatEffect(tile.WorldPosition());
  // Runs from 1 up to TAKE_NOTE_SOUND_AMOUNT, where the remainder is 0 and the next index is 1
  // again.
  m_takeNoteSoundIndex = m_takeNoteSoundIndex % TAKE_NOTE_SOUND_AMOUNT + 1;
  SoundManager::Instance().PlaySound(SoundManager::YB_TAKENOTE + std::to_string(m_takeNoteSoundIndex));
  // Bites come too fast for a pulse each, so only the time is kept.
  if (m_vibrationDuration > 0 && GameManager::Instance().IsVibration() &&
      Time::Now() - m_lastTimeVibration >= MIN_TIME_VIBRATION) {
    m_lastTimeVibration = Time::Now();
  }
  m_gameController->DestroyNote(food);
  m_tileGroup->Score -= score;
  if (m_tileGroup->Score == 0) DestroyGroup();
}

void PlayerController::PlayEatEffect(Vec3 position) {
  if (Time::Now() < m_nextPlayTakeNoteFxTime) return;
  m_nextPlayTakeNoteFxTime = Time::Now() + kEatEffectInterval;
  m_view.fxTakeNote.SetWorldPosition(position);
  for (Particles* particles : m_view.fxTakeNote.GetAll<Particles>()) particles->Play();
}

void PlayerController::DestroyGroup() {
  // Cleared first, so a second call finds no group and the same one is not counted twice.
  TileGroup* group = std::exchange(m_tileGroup, nullptr);
  if (!group) return;
  ShowPraise();
  m_view.anim.EndEatAnim();
  m_gameController->DestroyGroup(*group);
}

void PlayerController::ReleaseUntouchedGroup() {
  // A group with a bite taken stays claimed, so its rest still counts after the stop.
  if (m_tileGroup && m_tileGroup->IsUntouched()) m_tileGroup = nullptr;
}

void PlayerController::ShowPraise() {
  const int index = Random::Int(0, static_cast<int>(m_view.animTxts.size()));
  Animator* praise = m_view.animTxts.at(index);
  // The texts are switched only when the pick changes, but the trigger is set each time.
  if (std::exchange(m_priseTxtIndex, index) != index) {
    for (Animator* text : m_view.animTxts) text->SetActive(text == praise);
  }
  praise->SetTrigger("on");
}

}  // namespace Harlune::Yumble

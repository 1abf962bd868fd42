#pragma once

#include <array>

#include "modes/pawkeys/board/note_simple.h"

namespace Harlune::Velmora {

// A long tile: it counts when it is pressed, and scores again when it is held until its trail reaches the top.
class NoteMulti : public NoteSimple {
 public:
  struct HoldView {
    Object& spriteMask;  // one unit square, standing on the tile's origin
    SpriteRenderer& dotObject;
    SpriteRenderer& headObj;
    SpriteRenderer& tailObj;
    std::array<SpriteRenderer*, 2> sprAnimation;
    SpriteRenderer& lineObj;
    SpriteRenderer& dotObj;
  };
  NoteMulti(const View& view, const HoldView& hold) : NoteSimple(view), m_hold(hold) {}

  void SetUp(VelmoraGamePlay& gameController, TileData& data, Vec3 spawnPos, int column, float height) override;
  void OnPress(const TouchCover* touch, std::optional<Vec3> touchPos) override;
  void OnReleaseTouch() override;  // completes the hold
  void ChangeThemes(const ThemesInGameDataModel& themes) override;

  void OnShowUIWhenPress(Vec3 posTouch);
  void IncreaseActiveHeight(float addY);
  void SetupActiveHeight();
  void OnKeepTouchEnd();  // the finger has left

  bool IsMoveComplete() const { return isMoveComplete; }
  bool IsMoveCompleted() const { return isMoveComplete; }
  float HeldHeight() const { return cacheYHeight; }

 private:
  bool IsCircleHit() const { return effectHit == EffectHit::CircleHit; }
  void SizeLine();
  void HideDotsUpTo(float y);
  void RemoveHoldEffect();

  HoldView m_hold;
  std::vector<SpriteRenderer*> dotObjPool;
  bool isMoveComplete = false;
  float cacheYHeight = 0;
  SpriteRef noteLongHold, noteLongTapped;
  Handle<Object> m_effectHold;
};

}  // namespace Harlune::Velmora

#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "modes/pawkeys/board/tile_data.h"
#include "modes/pawkeys/board/touch_cover.h"
#include "modes/pawkeys/themes/themes_in_game_data_model.h"

namespace Harlune::Velmora {

class VelmoraGamePlay;
using Pawkeys::ThemesInGameDataModel;

class INoteTile {
 public:
  virtual ~INoteTile() = default;
  // `touchPos` is in the world; a press without one is not graded.
  virtual void OnPress(const TouchCover* touch, std::optional<Vec3> touchPos) = 0;
  virtual void OnKeepTouch() = 0;
  virtual void OnReleaseTouch() = 0;
  virtual void Reset() = 0;
};

// A tile that is tapped. Its origin is the middle of its bottom edge.
class NoteSimple : public Component, public INoteTile {
 public:
  static constexpr char EFFECT_MUSICNOTES[] = "Effect_Musicnotes";

  struct View {
    Object& objView;  // what blinks
    SpriteRenderer& noteNormal;
    SpriteRenderer& noteActived;
    Collider& collider;
  };
  explicit NoteSimple(const View& view);

  // `height` is in seconds.
  virtual void SetUp(VelmoraGamePlay& gameController, TileData& data, Vec3 spawnPos, int column, float height);
  void OnPress(const TouchCover* touch, std::optional<Vec3> touchPos) override;
  virtual bool IsClickable() const { return isClickable; }
  virtual bool GetFinish() const { return isFinish; }
  void OnKeepTouch() override {}
  void OnReleaseTouch() override {}
  void Reset() override;
  virtual void ChangeThemes(const ThemesInGameDataModel& themes);

  // World heights.
  float GetBottomPosition() const { return GetObject().WorldPosition().y; }
  float GetTopPosition() const { return GetBottomPosition() + heightInUnit; }
  float GetTopHeightForPass() const;                                   // below the screen: it is missed
  float GetTopHeightForReset() const { return GetTopPosition() + 1; }  // below the screen: it is recycled

  void DisplayNoteView(bool shown) { m_objView.SetActive(shown); }
  void SetUpNote(bool isFirstNote, bool isLastNote);
  bool IsPlaySound() const { return m_isPlaySound; }
  void PlaySound() { m_isPlaySound = true; }
  TileType GetTypeNote() const { return m_tileData->type; }
  void SetTypeNote(TileType type) { m_tileData->type = type; }
  const TileData& Data() const { return *m_tileData; }
  int Column() const { return m_indexColumn; }

  float height = 0;  // seconds
  float heightInUnit = 0;

 protected:
  static constexpr float kHitPoint = 1.35f;  // above the bottom edge, where the circle-hit effects show

  void SetHeight(float seconds);
  // The steps that a press of either kind of tile begins and ends with.
  void MarkPressed();
  void CountPress(std::optional<Vec3> touchPos);
  // Gives none when the theme has no such effect.
  static Object* SpawnEffect(const Template& effect, Vec3 world, Object* parent = nullptr);
  Vec3 Above(float units) const { return GetObject().WorldPosition() + Vec3(0, units, 0); }

  VelmoraGamePlay* m_gameController = nullptr;
  Object& m_objView;
  SpriteRenderer& noteNormal;
  SpriteRenderer& noteActived;
  Collider& myCollider;
  bool isClickable = true;
  bool isFinish = false;
  TileData* m_tileData = nullptr;
  int m_indexColumn = 0;
  EffectHit effectHit = EffectHit::None;

 private:
  void OnStart() override { Spawn(*this, TakeCurrentTheme()); }
  Routine TakeCurrentTheme();
  void ShowTap();
  void LeaveFaceBehind();
  void TakeFaceBack();

  bool m_isPlaySound = false;
  bool m_isFirstNote = true;
  bool m_isLastNote = false;
};

}  // namespace Harlune::Velmora

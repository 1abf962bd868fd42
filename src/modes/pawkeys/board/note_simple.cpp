/*
 * Handles the life of a tapped tile: SetUp lays it out for a piece of tile data, OnPress shows the
 * tap and reports it to the game controller, and the next SetUp makes it fresh again. Long tiles
 * share the layout and the steps MarkPressed and CountPress. The theme's effectHit decides what a
 * tap looks like, and under the music-note theme the pressed face leaves the tile and has to be
 * fetched back.
 */
#include "modes/pawkeys/board/note_simple.h"

#include "core/events/event_dispatcher.h"
#include "engine/anim/tween.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scenes.h"
#include "modes/pawkeys/board/velmora_game_play.h"

namespace Harlune::Velmora {
namespace {
constexpr float kTileHeight = VelmoraGamePlay::DEFAULT_SIZE_TILE_Y;
}

NoteSimple::NoteSimple(const View& view)
    : m_objView(view.objView), noteNormal(view.noteNormal), noteActived(view.noteActived), myCollider(view.collider) {}

Routine NoteSimple::TakeCurrentTheme() {
  // OnStart launches this, and the wait gives SetUp a frame to supply the controller, without
  // which no theme is applied here.
  co_await NextFrame();
  if (m_gameController) ChangeThemes(m_gameController->CurrentThemes());
}

void NoteSimple::ChangeThemes(const ThemesInGameDataModel& themes) {
  noteNormal.sprite = themes.NoteNormal;
  noteActived.sprite = themes.NoteNormalTapped;
  effectHit = themes.EffectNoteNormal;
}

// Keeps the address of `data`, so the caller must leave it in place while the tile is in use. The
// column decides x; spawnPos gives just the height.
void NoteSimple::SetUp(VelmoraGamePlay& gameController, TileData& data, Vec3 spawnPos, int column, float seconds) {
  m_gameController = &gameController;
  m_tileData = &data;
  m_indexColumn = column;
  m_objView.SetActive(true);
  m_isPlaySound = false;
  GetObject().position = {VelmoraGamePlay::ColumnX(column), spawnPos.y, 0};
  noteNormal.SetActive(true);
  noteActived.SetActive(false);
  SetHeight(seconds);
  Reset();
  if (data.type == TileType::Normal && effectHit == EffectHit::MusicNote) TakeFaceBack();
}

void NoteSimple::SetHeight(float seconds) {
  height = seconds;
  heightInUnit = VelmoraGamePlay::HeightOf(seconds);
  myCollider.size = {VelmoraGamePlay::DEFAULT_SIZE_TILE_X, heightInUnit};
  // The origin is on the bottom edge, so a collider 4.8 units high is raised by 2.4 to span 0 to
  // 4.8.
  myCollider.offset = {0, heightInUnit / 2};
}

// SetUp leaves these flags alone and the first one starts out true, so set them for each tile laid
// out: a stale one would start the music or report the last note again.
void NoteSimple::SetUpNote(bool isFirstNote, bool isLastNote) {
  m_isFirstNote = isFirstNote;
  m_isLastNote = isLastNote;
}

void NoteSimple::Reset() {
  isClickable = true;
  isFinish = false;
}

// Uses half a standard tile whatever the real height, so a long tile is missed as early as a short
// one.
float NoteSimple::GetTopHeightForPass() const { return GetBottomPosition() + kTileHeight / 2; }

void NoteSimple::OnPress(const TouchCover* /*touch*/, std::optional<Vec3> touchPos) {
  if (!isClickable) return;
  MarkPressed();
  if (m_tileData->type == TileType::Normal) ShowTap();
  SpawnEffect(m_gameController->CurrentThemes().EffectCompletedTouch, Above(heightInUnit - 1.2f));
  CountPress(touchPos);
  PostEvent(*this, PawkeysEventID::PT_IngamePressNote, m_indexColumn);
}

void NoteSimple::MarkPressed() {
  m_gameController->OnVibrate();
  isClickable = false;
  isFinish = true;
}

// A press without a position still counts the tile but adds no score. The last tile is reported
// after it has been counted and scored.
void NoteSimple::CountPress(std::optional<Vec3> touchPos) {
  if (m_isFirstNote) m_gameController->StartAutoPlayMusic(GetObject().WorldPosition());
  m_gameController->TileFinished();
  if (touchPos) m_gameController->IncreaseScore(touchPos->y);
  if (m_isLastNote) m_gameController->LastNoteCompleted();
}

void NoteSimple::ShowTap() {
  noteNormal.SetActive(false);
  const Template& ring = m_gameController->CurrentThemes().EffectTouchNoteNormal;
  // A circle-hit theme without a ring falls through to the pressed face.
  if (effectHit == EffectHit::CircleHit && ring) {
    SpawnEffect(ring, Above(kHitPoint));
    return;
  }
  noteActived.SetActive(true);
  if (effectHit == EffectHit::MusicNote) LeaveFaceBehind();
}

// The pressed face fades where it was tapped while the board scrolls on.
void NoteSimple::LeaveFaceBehind() {
  Object& face = noteActived.GetObject();
  face.SetParent(Scenes::Root(), true);
  tween::Fade(noteActived, 0, 0.5f).OnComplete(face, [&face] { face.SetActive(false); });
  tween::Scale(face, 1.1f, 0.25f);
  ObjectPool::Spawn(EFFECT_MUSICNOTES, Above(kTileHeight) - Vec3(0, 0, 1));
}

void NoteSimple::TakeFaceBack() {
  Object& face = noteActived.GetObject();
  // The tile may be reused before the half-second fade ends. A fade left running would go on
  // dimming the face, and its end would switch it off.
  KillTweens(face);
  KillTweens(noteActived);
  face.SetParent(GetObject());
  face.scale = Vec2(1);
  face.position = {0, kTileHeight / 2, 0};
  noteActived.color = kWhite;
}

Object* NoteSimple::SpawnEffect(const Template& effect, Vec3 world, Object* parent) {
  return effect ? ObjectPool::Spawn(effect.name, world, parent) : nullptr;
}

}  // namespace Harlune::Velmora

/*
 * Runs a long tile from its press to a completed hold. OnPress counts the press, OnShowUIWhenPress
 * starts the trail at the finger, and IncreaseActiveHeight grows it until OnReleaseTouch completes
 * the hold. cacheYHeight carries the trail's height between these calls, and isMoveComplete keeps
 * a hold from completing twice. A circle-hit theme wipes the tile away with a mask, while the
 * others swap its face.
 */
#include "modes/pawkeys/board/note_multi.h"

#include "core/events/event_dispatcher.h"
#include "engine/scene/object_pool.h"
#include "modes/pawkeys/board/velmora_game_play.h"

namespace Harlune::Velmora {
namespace {
constexpr float kMostTiles = 6;
constexpr float kHeadRoom = 0.9f;  // a hold is complete this far below the top
constexpr float kMaskWidth = 2.88f;
constexpr float kEveryDot = std::numeric_limits<float>::max();
}  // namespace

// The base call comes first because it sets heightInUnit and the collider, from which the sizes
// below are taken. Length is capped at six tiles: at 0.5 s per tile, a hold of 4 s is laid out as
// 3 s.
void NoteMulti::SetUp(VelmoraGamePlay& gameController, TileData& data, Vec3 spawnPos, int column, float seconds) {
  NoteSimple::SetUp(gameController, data, spawnPos, column,
                    std::min(seconds, kMostTiles * VelmoraGamePlay::SECOND_PER_TILE));
  // A completed hold may have left the tapped sprite here.
  noteActived.sprite = noteLongHold;
  noteNormal.size = noteActived.size = myCollider.size;
  m_hold.headObj.SetActive(false);
  m_hold.tailObj.SetActive(false);
  m_hold.dotObject.SetActive(true);
  m_hold.spriteMask.SetActive(false);
  HideDotsUpTo(kEveryDot);
  SizeLine();
  RemoveHoldEffect();
  isMoveComplete = false;
}

void NoteMulti::ChangeThemes(const ThemesInGameDataModel& themes) {
  effectHit = themes.EffectNoteNormal;
  noteNormal.sprite = themes.NoteLong;
  noteActived.sprite = noteLongHold = themes.NoteLongHold;
  noteActived.SetActive(false);
  noteLongTapped = themes.NoteLongTapped;
  m_hold.dotObject.sprite = themes.Circle;
  m_hold.headObj.sprite = themes.HeadLong;
  m_hold.tailObj.sprite = themes.TailLong;
  m_hold.lineObj.sprite = themes.Line;
  SizeLine();
  for (SpriteRenderer* frame : m_hold.sprAnimation) frame->sprite = themes.HoldAnimation;
  m_hold.dotObj.sprite = themes.Dot;
  for (SpriteRenderer* dot : dotObjPool) dot->sprite = themes.Dot;
  // The mask hides face and line where it covers them. IsCircleHit reads effectHit, so that has to
  // be set by now.
  noteNormal.hiddenBy = m_hold.lineObj.hiddenBy = IsCircleHit() ? &m_hold.spriteMask : nullptr;
}

void NoteMulti::OnPress(const TouchCover* touch, std::optional<Vec3> touchPos) {
  if (!isClickable) return;
  MarkPressed();
  if (touch) m_gameController->CacheTouchForNote(*touch, *this);
  if (IsCircleHit()) {
    m_hold.spriteMask.SetActive(true);
  } else {
    noteNormal.SetActive(false);
    noteActived.SetActive(true);
  }
  CountPress(touchPos);
  PostEvent(*this, PawkeysEventID::PT_HoldNote, m_indexColumn);
}

// A finger 1.5 units above the bottom edge starts the trail at 2.5 units under a circle-hit theme
// and at 3.5 otherwise. One far below the edge still gives 0.5.
void NoteMulti::OnShowUIWhenPress(Vec3 posTouch) {
  // The head starts ahead of the finger, where it can be seen.
  cacheYHeight = std::max(posTouch.y - GetBottomPosition() + (IsCircleHit() ? 1.0f : 2.0f), 0.5f);
  m_hold.headObj.SetActive(true);
  m_hold.tailObj.SetActive(true);
  m_hold.dotObject.SetActive(false);
  const ThemesInGameDataModel& theme = m_gameController->CurrentThemes();
  SpawnEffect(theme.EffectCompletedTouch, Above(heightInUnit), &GetObject());
  if (IsCircleHit()) SpawnEffect(theme.EffectTouchNoteLong, Above(kHitPoint));
  SetupActiveHeight();
}

void NoteMulti::SetupActiveHeight() {
  if (isMoveComplete) return;
  // A press near the top can put cacheYHeight beyond the tile.
  const float held = std::min(cacheYHeight, heightInUnit);
  Object& head = m_hold.headObj.GetObject();
  head.position.y = held;
  m_hold.tailObj.size = Vec2(*VelmoraGamePlay::SIZE_TAIL_X, held);
  if (IsCircleHit()) {
    m_hold.spriteMask.scale = {kMaskWidth, held};
    const Template& effect = m_gameController->CurrentThemes().EffectKeepNoteLong;
    // A child of the head, so it rides along; the check keeps later calls from spawning a second
    // one.
    if (!m_effectHold) m_effectHold = SpawnEffect(effect, head.WorldPosition(), &head);
  }
  HideDotsUpTo(held);
}

// A tile 9.6 units high is complete at 8.7, and the trail is held there.
void NoteMulti::IncreaseActiveHeight(float addY) {
  const float complete = heightInUnit - kHeadRoom;
  cacheYHeight = std::min(cacheYHeight + addY, complete);
  SetupActiveHeight();
  if (cacheYHeight < complete) return;
  OnReleaseTouch();
  PostEvent(*this, PawkeysEventID::PT_ExitNoteHold, m_indexColumn);
}

void NoteMulti::OnReleaseTouch() {
  // The flag is set before the score is added, so a second call adds nothing.
  if (std::exchange(isMoveComplete, true)) return;
  m_gameController->IncreaseScore(m_tileData->score);
  HideDotsUpTo(kEveryDot);
  m_hold.headObj.SetActive(false);
  if (IsCircleHit()) {
    SpawnEffect(m_gameController->CurrentThemes().EffectCompletedNoteLong, m_hold.headObj.GetObject().WorldPosition());
    RemoveHoldEffect();
    noteNormal.SetActive(false);
  } else {
    m_hold.tailObj.SetActive(false);
    noteActived.sprite = noteLongTapped;
  }
}

// Only the press itself can bring the trail to full height, since IncreaseActiveHeight stops it
// lower and completes the hold there. A finger that leaves before either gets no score for the
// hold.
void NoteMulti::OnKeepTouchEnd() {
  if (cacheYHeight >= heightInUnit) OnReleaseTouch();
  RemoveHoldEffect();
  PostEvent(*this, PawkeysEventID::PT_ExitNoteHold, m_indexColumn);
}

void NoteMulti::SizeLine() { m_hold.lineObj.size = Vec2(0.04f, heightInUnit - 3.4f); }

void NoteMulti::HideDotsUpTo(float y) {
  for (const SpriteRenderer* dot : dotObjPool) {
    if (dot->GetObject().position.y <= y) dot->SetActive(false);
  }
}

void NoteMulti::RemoveHoldEffect() {
  // The handle is cleared as it is read, so a repeated call does nothing and the next hold can
  // spawn its own effect.
  if (Object* effect = std::exchange(m_effectHold, nullptr)) ObjectPool::Despawn(*effect);
}

}  // namespace Harlune::Velmora

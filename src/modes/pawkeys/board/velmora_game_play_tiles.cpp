// The board: tiles are spawned, scrolled and recycled, and a mistake is shown.

#include "audio/clip_sound_manager.h"
#include "audio/sound_manager.h"
#include "core/hl_game_config.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/host/time.h"
#include "engine/scene/object_pool.h"
#include "modes/pawkeys/board/note_multi.h"
#include "modes/pawkeys/board/speed_game_controller.h"
#include "modes/pawkeys/board/velmora_game_play.h"

namespace Harlune::Velmora {
namespace {

constexpr Color kWrongTint{1, 0.3f, 0.3f};
constexpr float kSlideSeconds = 0.3f;

// Five rounds of 0.16 s take 0.8 s, and the last call leaves the object shown.
Routine Blink(std::function<void(bool shown)> show) {
  for (int i = 0; i < 5; ++i) {
    show(false);
    co_await Seconds(0.08f);
    show(true);
    co_await Seconds(0.08f);
  }
}

}  // namespace

void VelmoraGamePlay::GenerateNextTile() {
  if (numTileGenerated >= CountListTileData) return;
  const int index = numTileGenerated = std::max(numTileGenerated, 0);
  TileData& item = ListTilesData.at(index);

  int column = 0;
  // The first tile has no predecessor to stand on. A duration of 0.5 puts it at 15 + 2.4 = 17.4.
  float y = kLeadIn + item.duration * DEFAULT_SIZE_TILE_Y * DEFAULT_SCALE_NOTE;
  if (index > 0) {
    const NoteSimple& previous = *m_listNoteActive.back();
    const TileData& before = previous.Data();
    // The live position already includes the scrolling so far, so a new tile keeps its distance to
    // the previous one whenever it is spawned.
    y = previous.GetObject().position.y;
    // The second half of a duet keeps the row of the first and lies two columns away, such as 1
    // and 3. The index test keeps duets in a row apart: if tiles 4 and 5 are a pair, 6 starts a
    // new row and 7 joins it.
    if (before.IsDual() && item.IsDual() && index - lastDualTileIndex > 1) {
      lastDualTileIndex = index;
      column = (lastGeneratedTileColumn + 2) % TILE_COLUMN;
    } else {
      column = PickColumn(before.IsDual() || item.IsDual());
      const float gap = HeightOf(item.startTime - before.startTime);
      // A start 0.25 s later, at 0.5 s per tile, is 2.4 units higher. If the chart gives no later
      // start, the tile goes up by the previous tile's height instead.
      y += (gap > 0 ? gap : previous.heightInUnit) * DEFAULT_SCALE_NOTE;
    }
  }
  lastGeneratedTileColumn = column;
  // Halves round to even.
  item.score = item.type == TileType::LongNote ? static_cast<int>(std::nearbyint(item.duration * 2)) : 1;
  ++numTileGenerated;
  // In a song of one tile, that tile counts as the first and not as the last.
  CreateNewNote(item, {0, y, 0}, column, item.duration, index == 0, index > 0 && index + 1 == CountListTileData);
}

int VelmoraGamePlay::PickColumn(bool nextToDuet) const {
  // Steps 1 or 3 columns on, so from 1 to 2 or 0. Both halves of a duet differ by 2, so an odd
  // step misses them both.
  if (nextToDuet) return (lastGeneratedTileColumn + 1 + 2 * Random::Int(0, 2)) % TILE_COLUMN;
  const int column = Random::Int(0, TILE_COLUMN);
  // A repeated column is moved on by 1 or 2, so two tiles in succession never share one: 2 becomes
  // 3 or 0.
  return column == lastGeneratedTileColumn ? (column + Random::Int(1, 3)) % TILE_COLUMN : column;
}

void VelmoraGamePlay::CreateNewNote(TileData& data, Vec3 spawnPos, int column, float height, bool isFirstNote,
                                    bool isLastNote) {
  if (data.type != TileType::Normal && data.type != TileType::LongNote) return;
  Object& view = *ObjectPool::Spawn(data.type == TileType::Normal ? NOTE_NORMAL : NOTE_LONG, Vec3(0), &poolContainer);
  NoteSimple& note = *view.Get<NoteSimple>();
  note.SetUp(*this, data, spawnPos, column, height);
  // The pool may hand out a view that is still listed. Removing it first leaves one entry, at the
  // end, and keeps the list oldest first.
  std::erase(m_listNoteActive, &note);
  m_listNoteActive.push_back(&note);
  note.SetUpNote(isFirstNote, isLastNote);
}

NoteSimple* VelmoraGamePlay::FirstClickable() const {
  const auto note = std::ranges::find_if(m_listNoteActive, &NoteSimple::IsClickable);
  return note == m_listNoteActive.end() ? nullptr : *note;
}

NoteSimple* VelmoraGamePlay::GetNoteNeedTouch() const {
  if (m_listNoteActive.empty()) return nullptr;
  const auto note = std::ranges::find(m_listNoteActive, false, &NoteSimple::GetFinish);
  return note == m_listNoteActive.end() ? m_listNoteActive.front() : *note;
}

bool VelmoraGamePlay::IsFarAway(const NoteSimple& note) const {
  return note.GetBottomPosition() > BestBandBottom() + DEFAULT_SIZE_TILE_Y;
}

void VelmoraGamePlay::MoveNote() {
  const float distance = SpeedGameController::CurrentRunSpeed * Time::SmoothDelta();
  // Speed is in world units, but the tiles' positions are local to the container, so its scale is
  // divided out.
  const float local = distance / poolContainer.WorldScale().y;
  for (const NoteSimple* note : m_listNoteActive) note->GetObject().position.y -= local;
  cacheDeltaMove = {0, distance / m_speedController->speedFactor};
}

bool VelmoraGamePlay::CheckMissingNote() {
  for (NoteSimple* note : m_listNoteActive) {
    if (note->GetFinish()) continue;
    // Tiles are listed from the oldest up, so once an unfinished one is still on the screen, those
    // after it need no check.
    if (note->GetTopHeightForPass() >= bottomOfScreenPosition.y) break;
    if (!HLGameConfig::Instance().DebugConfig.IsAutoPlay) {
      StartRoutine(EndGameByMiss(note));
      return true;
    }
    PressAutomatically(*note);
  }
  return false;
}

void VelmoraGamePlay::PressAutomatically(NoteSimple& note) {
  // OnProcessInputControl makes this record when there are no touches. While other fingers are
  // down it may be absent, and OnPress then gets null.
  const auto touch = dicTouchCover.find(0);
  note.OnPress(touch == dicTouchCover.end() ? nullptr : &touch->second, std::nullopt);
  if (auto* held = dynamic_cast<NoteMulti*>(&note)) held->OnShowUIWhenPress({0, note.GetTopHeightForPass(), 0});
  IncreaseScore(note.Data().score);  // it has no grade, and without a score event no star and no result would come
}

void VelmoraGamePlay::CheckGenerateNewTile() {
  const auto isGone = [this](const NoteSimple* note) {
    return note->GetFinish() && note->GetTopHeightForReset() < bottomOfScreenPosition.y;
  };
  // Collected first, because the loop below both erases from m_listNoteActive and, through
  // GenerateNextTile, appends to it.
  std::vector<NoteSimple*> gone;
  std::ranges::copy_if(m_listNoteActive, std::back_inserter(gone), isGone);
  for (NoteSimple* note : gone) {
    std::erase(m_listNoteActive, note);
    // Done before the view returns to the pool, or a finger still held down would go on stretching
    // a tile that has been reused.
    std::erase_if(dicTouch, [note](const auto& held) { return held.second == note; });
    note->Reset();
    ObjectPool::Despawn(note->GetObject());
    GenerateNextTile();
  }
}

// Moves the container, not the tiles, by the distance from the tile's bottom to the best band.
// With the band at -5.76 and the tile at -11.76, the board rises by 6.
void VelmoraGamePlay::SlideBackTo(const NoteSimple& note) {
  tween::MoveY(poolContainer, poolContainer.WorldPosition().y + BestBandBottom() - note.GetBottomPosition(),
               kSlideSeconds);
}

Routine VelmoraGamePlay::EndGameByMiss(Handle<NoteSimple> missed) {
  SoundManager::Instance().PlaySound(SoundManager::ERROR_PIANO);
  ClipSoundManager::Instance().SetPauseSong(true);
  // Stops the scrolling and further presses while the mistake is shown.
  CurrentGameStage = GameStage::GameOver;
  SlideBackTo(*missed);
  const std::function<void(bool)> show = Bind(*missed, &NoteSimple::DisplayNoteView);
  // The blinking takes 0.8 s and the slide 0.3 s, so the board has settled before the run ends.
  co_await Blink(show);
  ProcessEndGame();
}

Routine VelmoraGamePlay::EndGameByPressWrong(Vec3 touchPos) {
  ClipSoundManager::Instance().SetPauseSong(true);
  CurrentGameStage = GameStage::GameOver;
  // Counts the column borders to the left of the tap. At x = 1 two are passed, which gives column
  // 2, centred at 1.35.
  const int column = (touchPos.x > -OFFSET_POSITION) + (touchPos.x > 0) + (touchPos.x > OFFSET_POSITION);
  SoundManager::Instance().PlaySound(SoundManager::ERROR_PIANO);

  // The real tile was not tapped, so a copy of it is moved to the tapped column, tinted and
  // blinked, then destroyed. CheckGameOver must have set m_notePressWrong before.
  Object& copy = m_notePressWrong->GetObject().Copy(poolContainer);
  copy.name = "Wrong tap";
  copy.position.x = ColumnX(column);
  for (Renderer* part : copy.GetAll<Renderer>()) part->color = part->color * kWrongTint;
  const std::function<void(bool)> show = Bind(copy, &Object::SetActive);
  co_await Blink(show);
  copy.Destroy();
  co_await Seconds(0.1f);

  // Starts after the blinking, so the wrong tap is shown where it happened. The wait that follows
  // lets the slide finish before the run ends.
  SlideBackTo(*GetNoteNeedTouch());
  co_await Seconds(kSlideSeconds);
  ProcessEndGame();
}

}  // namespace Harlune::Velmora

/*
 * Plays the Pawkeys board with finger 0, deciding frame by frame. PlayUntil() steps the app and
 * calls Act(), which asks NextTile() and IsDue() whether to press, hold or lift, and m_underFinger
 * remembers the tile being pressed between frames. The remaining methods reach a song's board
 * through the list, or end a run at its result or revive popup.
 */
#include "support/bots/pawkeys_bot.h"

#include "engine/render/camera.h"
#include "shell/scene_id.h"

namespace support {
namespace {

using namespace Harlune;
using Velmora::VelmoraGamePlay;

constexpr float kStrikeLine = 5.5f;  // world units above the screen's bottom
constexpr double kLongestSong = 200;

// The song's row, once its play button is well inside the list.
const Pawkeys::SongRow* VisibleRow(const Object& list, const std::string& song) {
  for (const auto* row : list.GetAll<Pawkeys::SongRow>()) {
    if (row->Song()->Name == song && list.WorldRect().Contains(row->GetObject().Find("Play")->WorldPosition()))
      return row;
  }
  return nullptr;
}

}  // namespace

VelmoraGamePlay& PawkeysBot::Game() { return *Handle(FindFirst<VelmoraGamePlay>()); }

PawkeysBot::Tile* PawkeysBot::NextTile() {
  Tile* tile = Game().GetNoteNeedTouch();
  // A tile that cannot be clicked counts as none, so callers need no check of their own.
  return tile && tile->IsClickable() ? tile : nullptr;
}

Vec2 PawkeysBot::PlaceOn(const Tile& tile, float up, int columnsAside) {
  // The remainder wraps a column past the right edge back to the left, for offsets of zero or
  // more.
  const float x = VelmoraGamePlay::ColumnX((tile.Column() + columnsAside) % VelmoraGamePlay::TILE_COLUMN);
  // A tile may have sunk partly below the view; the touch then stays 0.1 units above the screen's
  // bottom.
  return Headless::PlaceOf({x, std::max(tile.GetBottomPosition() + up, Camera::Main().View().min.y + 0.1f)});
}

void PawkeysBot::Enter() {
  m_app.ChooseAtHome("Pawkeys");
  m_app.WaitForScene(SceneID::PawkeysMainGame);
  m_app.Step(0.1);
}

const Pawkeys::SongRow& PawkeysBot::FindSongRow(const std::string& name) {
  m_app.Tap("Songs");
  m_app.Step(0.4);
  const Object& list = TestApp::Get("UI_PopUp_ListSong/Song list");
  const Vec2 middle = TestApp::CenterOf(list);
  // Each drag moves the list on by an eighth of the screen, and the pause lets it come to rest
  // before the rows are looked at again. It goes one way, so rows above the starting place are not
  // found.
  for (int drags = 0; drags < 20; ++drags) {
    if (const Pawkeys::SongRow* row = VisibleRow(list, name)) return *row;
    m_app.Drag(middle, middle - Vec2(0, Screen::Size().y / 8), 0.5);
    m_app.Step(0.8);
  }
  throw std::runtime_error("the list has no song " + name);
}

void PawkeysBot::ChooseSong(const std::string& name) { TapAndReload(*FindSongRow(name).GetObject().Find("Play")); }

void PawkeysBot::TapAndReload(const Object& button) {
  const Handle old(Game());
  m_app.Tap(button);
  // The new scene has the same id as the old one, so waiting for the scene alone could end at
  // once. The handle empties when the old board is destroyed, which proves that the reload has
  // happened.
  m_app.StepUntil([&] { return !old; });
  m_app.WaitForScene(SceneID::PawkeysMainGame);
  m_app.Step(0.1);
}

void PawkeysBot::Start() { m_app.TapAt(TestApp::CenterOf(TestApp::Get("Start"))); }

bool PawkeysBot::IsDue(const Tile* tile) {
  return tile && tile->GetBottomPosition() <= Camera::Main().View().min.y + kStrikeLine;
}

PawkeysBot::Tile& PawkeysBot::WaitForNextTile() {
  if (!m_app.StepUntil([] { return IsDue(NextTile()); })) throw std::runtime_error("no tile comes");
  return *NextTile();
}

void PawkeysBot::Act() {
  Tile* next = NextTile();
  if (m_underFinger) {
    const auto* held = dynamic_cast<Velmora::NoteMulti*>(m_underFinger.Get());
    // A long tile is held until its move is complete, or until the next tile is due and needs the
    // finger. For other tiles the cast gives null, and they are released on the next call.
    if (held && !held->IsMoveCompleted() && !IsDue(next)) return;
    m_app.Up(0);
    m_underFinger = nullptr;
  } else if (IsDue(next)) {
    // Pressing is a branch of its own, so a lift and the next press never fall into the same call.
    m_app.Down(0, PlaceOn(*next));
    m_underFinger = next;
  }
}

void PawkeysBot::PlayUntil(const std::function<bool()>& condition) {
  const auto isOver = [&] {
    // Checked ahead of the revive popup, so a condition that waits for that popup is met instead
    // of throwing.
    if (condition()) return true;
    if (TestApp::Find(kRevive)) throw std::runtime_error("the run failed after tile " + std::to_string(Played()));
    Act();
    return false;
  };
  if (!m_app.StepUntil(isOver, kLongestSong)) throw std::runtime_error("the run does not get there");
}

void PawkeysBot::PlayTiles(int count) {
  // The goal is fixed when the call starts. Waiting for an empty finger as well lets a long tile
  // be finished.
  PlayUntil([this, goal = Played() + count] { return Played() >= goal && !m_underFinger; });
  m_app.Frame();
}

void PawkeysBot::PlayToResult() {
  PlayUntil([] { return TestApp::Find(kResult) != nullptr; });
  m_app.Step(0.4);
}

void PawkeysBot::Miss() {
  m_app.WaitFor(kRevive);
  m_app.Step(0.3);
}

}  // namespace support

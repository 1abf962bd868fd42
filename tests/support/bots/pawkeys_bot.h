#pragma once

#include "modes/pawkeys/board/note_multi.h"
#include "modes/pawkeys/board/velmora_game_play.h"
#include "modes/pawkeys/songs/song_row.h"
#include "support/player.h"

namespace support {

// Plays Pawkeys with one finger, as a mouse would. It looks at the board, and acts by touches alone.
class PawkeysBot {
 public:
  using Tile = Harlune::Velmora::NoteSimple;
  using Stage = Harlune::Velmora::VelmoraGamePlay::GameStage;
  static constexpr char kRevive[] = "UI_PopUp_Continue";
  static constexpr char kResult[] = "UI_PopUp_PKResult";

  explicit PawkeysBot(TestApp& app) : m_app(app) {}

  static Harlune::Velmora::VelmoraGamePlay& Game();
  static int Played() { return Harlune::Velmora::VelmoraGamePlay::NumTileConsumed; }
  static Tile* NextTile();  // none when all are played
  // The screen place `up` world units above the tile's bottom edge, and that many columns to its right (wrapping).
  static Vec2 PlaceOn(const Tile& tile, float up = 1, int columnsAside = 0);

  // From the launch or the home menu to the board.
  void Enter();
  // From wherever a "Songs" button shows to that song's row, scrolled well inside the list.
  const Harlune::Pawkeys::SongRow& FindSongRow(const std::string& name);
  // From there to that song's board.
  void ChooseSong(const std::string& name);
  // Taps a button that loads the scene anew, and waits for the board.
  void TapAndReload(const Object& button);
  void Start();

  // Lets the board run until the next tile is where it is best tapped.
  Tile& WaitForNextTile();
  // Throws when the run fails first. The finger stays where it is, so it may still be down.
  void PlayUntil(const std::function<bool()>& condition);
  void PlayTiles(int count);
  void PlayToResult();
  // Stops playing and waits for the revive popup.
  void Miss();

 private:
  static bool IsDue(const Tile* tile);
  void Act();

  TestApp& m_app;
  Handle<Tile> m_underFinger;
};

}  // namespace support

#pragma once

#include <gmock/gmock.h>

#include "audio/clip_sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "support/bots/pawkeys_bot.h"

namespace Harlune::Velmora {

using support::PawkeysBot;
using Stage = PawkeysBot::Stage;
using testing::ElementsAre;
using testing::IsEmpty;

// A chart whose events are drawn as text, a tile's time to each character: 'o' is a tile and 'O' a duet, each '-' makes
// the one before it longer, and '.' is a rest. It starts 2 s into the song.
std::string Chart(std::string_view rows, float secondsPerTile = 0.5f);

// The real game on the board of its second song, with another chart. No error may be logged while it lives.
class Board : public support::Player, public Owner {
 public:
  static constexpr int kSong = 1;

  // `prepare` runs in the home menu.
  explicit Board(const std::optional<std::string>& chart, const Action& prepare = nullptr,
                 HeadlessOptions options = {});
  ~Board() override;

  static VelmoraGamePlay& Game() { return PawkeysBot::Game(); }
  static NoteSimple& Tile(int index) { return *Game().ActiveNotes().at(index); }
  static NoteMulti& LongTile(int index) { return dynamic_cast<NoteMulti&>(Tile(index)); }
  static const Voice& Song() { return ClipSoundManager::Instance().Audio(); }
  // How far the board is behind the song, in seconds, up to a constant.
  static double BoardOffset(const NoteSimple& tile);

  PawkeysBot bot{*this};
  std::vector<int> scores;    // each score event's grade, or 0
  std::vector<int> holdEnds;  // their columns
  std::vector<std::string> sounds;
};

Action WithTheme(int id);

// The game from its launch, with content that `breakContent` breaks in the home menu, in the Pawkeys scene of the
// board's song.
std::unique_ptr<support::Player> PlayBroken(const Action& breakContent);

}  // namespace Harlune::Velmora

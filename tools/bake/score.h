#pragma once

#include "job.h"

namespace bake {

// One tune of an ABC file, with the file's own header lines put into it.
struct Tune {
  std::string title;
  std::string text;

  // The rest of the last line that starts with "%%name "; empty without one.
  std::string Directive(const std::string& name) const;
  double Number(const std::string& name, double fallback) const;
};

std::vector<Tune> ReadTunes(const fs::path& file);

// A tune as it is played. Times are seconds.
struct Score {
  struct Event {
    double time;
    int status, channel, first, second;  // as in MIDI; channels count from 1
  };
  struct Note {
    double start, end;
    int pitch;
  };

  // Throws when the tune has a mistake.
  explicit Score(const Tune& tune);
  std::vector<Note> NotesOf(int channel) const;

  std::vector<Event> events;  // in order
  double beat = 0.5;          // a quarter note; a tune keeps one tempo
};

}  // namespace bake

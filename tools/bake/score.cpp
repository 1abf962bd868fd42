/*
 * Reads tunes in ABC notation and turns them into timed events. ReadTunes splits a file into
 * tunes, and a Score has abc2midi convert one of them, then parses the MIDI bytes, applies the
 * swing and the doubling, and sorts the result. Event times are in beats while the constructor
 * gathers them and in seconds once it is done. NotesOf pairs the starts and ends on one channel
 * into notes.
 */
#include "score.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace bake {
namespace {

std::string ToMidi(const Tune& tune) {
  // mkdtemp fills in the six X's in place. A folder of its own for each call lets several threads
  // convert at once.
  std::string folder = fs::temp_directory_path() / "bake-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
  WriteFile(folder + "/tune.abc", tune.text);
  std::istringstream report(RunProgram({"abc2midi", folder + "/tune.abc", "-o", folder + "/tune.mid"}));
  const std::string midi = fs::exists(folder + "/tune.mid") ? ReadFile(folder + "/tune.mid") : "";
  // Removed before the report is checked, so that a complaint about the tune does not leave the
  // folder behind.
  fs::remove_all(folder);
  for (std::string line; std::getline(report, line);) {
    if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(tune.title + ": " + line);
  }
  if (midi.empty()) throw std::runtime_error(tune.title + " has no music");
  return midi;
}

// Reads the big-endian numbers of a MIDI file. Each byte goes through at(), so a file that is cut
// short throws.
struct MidiReader {
  int Byte() { return static_cast<unsigned char>(bytes.at(at++)); }
  int Fixed(int count) {
    int value = 0;
    while (count-- > 0) value = value << 8 | Byte();
    return value;
  }
  // Seven bits a byte, the highest bit telling that more follow: 0x81 0x48 is 128 + 72 = 200.
  int Variable() {
    int value = 0, byte = 0;
    do {
      byte = Byte();
      value = value << 7 | (byte & 127);
    } while (byte & 128);
    return value;
  }

  std::string bytes;
  std::size_t at = 0;
};

// Moves every second sixteenth note to `swing` of its eighth.
double Swung(double beats, double swing) {
  // With a swing of 0.6 a note at beat 0.25 moves to 0.3, while notes on an eighth stay put. A
  // swing of 0.5 changes nothing.
  const double eighth = std::floor(beats * 2), within = beats * 2 - eighth;
  return (eighth + (within < 0.5 ? within * 2 * swing : swing + (within - 0.5) * 2 * (1 - swing))) / 2;
}

// Has `program` play the first voice's notes too, on the last channel.
void Double(std::vector<Score::Event>& events, int program) {
  constexpr int kChannel = 16;
  std::vector<Score::Event> doubled{{0, 0xC0, kChannel, program, 0}};
  for (Score::Event event : events) {
    // The exchange tests the old channel while moving the copy to the new one. The status limit
    // keeps note starts and ends and leaves out the first voice's own program changes.
    if (std::exchange(event.channel, kChannel) == 1 && event.status <= 0x90) doubled.push_back(event);
  }
  events.insert(events.end(), doubled.begin(), doubled.end());
}

}  // namespace

std::string Tune::Directive(const std::string& name) const {
  // Searches from the end, so the last such line counts. The 4 below covers the newline, the two
  // percent signs and the space.
  const std::size_t line = text.rfind("\n%%" + name + " ");
  if (line == std::string::npos) return "";
  const std::size_t start = line + name.size() + 4;
  return text.substr(start, text.find('\n', start) - start);
}

double Tune::Number(const std::string& name, double fallback) const {
  const std::string value = Directive(name);
  if (value.empty()) return fallback;
  const std::size_t slash = value.find('/');
  // "2/3" gives about 0.67, as stod stops at the slash.
  return std::stod(value) / (slash == std::string::npos ? 1 : std::stod(value.substr(slash + 1)));
}

std::vector<Tune> ReadTunes(const fs::path& file) {
  std::vector<Tune> tunes;
  std::string header;
  std::istringstream lines(ReadFile(file));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (line.starts_with("X:")) tunes.emplace_back();
    (tunes.empty() ? header : tunes.back().text) += line + "\n";
    // The lines before the first X: go into each tune just below its title, so a directive further
    // down in the tune overrides the shared one.
    if (line.starts_with("T:") && !tunes.empty() && tunes.back().title.empty()) {
      tunes.back().title = line.substr(2);
      tunes.back().text += header;
    }
  }
  if (tunes.empty()) throw std::runtime_error("there is no tune");
  return tunes;
}

Score::Score(const Tune& tune) {
  // Position 10 is past the header's name, length and format, at the number of tracks.
  MidiReader midi{ToMidi(tune), 10};
  const int tracks = midi.Fixed(2), ticksPerBeat = midi.Fixed(2);
  const double swing = tune.Number("swing", 0.5);
  for (int track = 0; track < tracks; ++track) {
    midi.at += 4;
    const std::size_t length = midi.Fixed(4), end = midi.at + length;
    for (int tick = 0; midi.at < end;) {
      tick += midi.Variable();
      const int status = midi.Byte();
      if (status >= 0xF0) {
        // Only a 0xFF event has a type byte, and the && keeps one from being read for the others.
        const bool isTempo = status == 0xFF && midi.Byte() == 0x51;
        const std::size_t size = midi.Variable(), next = midi.at + size;
        // Microseconds to seconds: 500000 gives 0.5 a beat. The last tempo read applies to the
        // whole tune, since times are scaled only after the loop.
        if (isTempo) beat = midi.Fixed(3) / 1e6;
        midi.at = next;
        continue;
      }
      const int kind = status & 0xF0, first = midi.Byte(), second = kind == 0xC0 || kind == 0xD0 ? 0 : midi.Byte();
      // abc2midi starts everything one tick late.
      const double beats = std::max(0, tick - 1) / static_cast<double>(ticksPerBeat);
      // A note start with velocity 0 means an end in MIDI, so it is stored as one.
      events.push_back(
          {Swung(beats, swing), kind == 0x90 && second == 0 ? 0x80 : kind, (status & 15) + 1, first, second});
    }
  }
  if (const double program = tune.Number("double", -1); program >= 0) Double(events, static_cast<int>(program));
  for (Event& event : events) event.time *= beat;
  // A stable sort keeps events of the same moment in the order they were added, so the doubled
  // channel gets its program before its first note.
  std::ranges::stable_sort(events, {}, &Event::time);
}

std::vector<Score::Note> Score::NotesOf(int channel) const {
  std::vector<Note> notes;
  std::map<int, std::size_t> sounding;
  for (const Event& event : events) {
    if (event.channel != channel) continue;
    if (event.status == 0x90) {
      sounding[event.first] = notes.size();
      notes.push_back({event.time, event.time, event.first});
    } else if (event.status == 0x80 && sounding.contains(event.first)) {
      // Taking the pitch out of the map makes a second end for it do nothing. A note that never
      // gets an end keeps a length of 0.
      notes[sounding.extract(event.first).mapped()].end = event.time;
    }
  }
  return notes;
}

}  // namespace bake

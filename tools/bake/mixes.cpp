/*
 * Arranges a phase's looping stems into one finished clip, with a timeline of when the instruments
 * join. The constructor of Mix checks the whole description, so the other methods can rely on
 * sorted entries and an ending after them. Render layers the loops with Band, applies the sweeps,
 * adds the ending and masters the result; Timeline needs that rendered clip because one of its
 * values depends on the clip's length. Positions are whole beats until FrameOf turns them into
 * frames.
 */
#include "mixes.h"

#include <algorithm>
#include <cmath>

#include "stems.h"

namespace bake {
namespace {

constexpr int kBeatsInBar = 4;
constexpr int kBeatsToResult = 2;  // after the last chord

// A description, and the stems that it arranges. Times are beats from the mix's start.
class Mix {
 public:
  Mix(const Json& description, const std::vector<Stem>& stems);

  Sound Render() const;
  Json Timeline(const Sound& clip) const;

 private:
  struct Entry {
    int beat;
    const Stem* stem;
  };

  // Bars may be fractions: 2.25 bars are beat 9. Anything finer than a beat is rounded to the
  // nearest one.
  static int BeatOf(const Json& bar) { return static_cast<int>(std::lround(bar.get<double>() * kBeatsInBar)); }
  // Multiplying before dividing keeps rounding from adding up: a whole number of loops lands
  // exactly on a multiple of the loop's frames.
  std::size_t FrameOf(int beat) const { return m_loopFrames * static_cast<std::size_t>(beat) / kBeatsInLoop; }
  double SecondsOf(int beat) const { return static_cast<double>(FrameOf(beat)) / kRate; }
  float Level(const Entry& entry, int beat) const;
  Sound Band(int fromBeat, int toBeat) const;
  void Sweep(Sound& sound, int fromBeat, int toBeat) const;
  Sound Ending() const;

  // Taken from the first stem and used as the loop length of all the others.
  std::size_t m_loopFrames;
  std::vector<Entry> m_entries;
  Json m_breaks, m_sweeps;
  // The order matters: members are initialised as they are declared, and m_end is computed from
  // m_lastChord.
  int m_lastChord, m_end;
};

Mix::Mix(const Json& description, const std::vector<Stem>& stems)
    : m_loopFrames(stems.front().loop.Frames()),
      m_breaks(description.value("breaks", Json::array())),
      m_sweeps(description.value("sweeps", Json::array())),
      m_lastChord(BeatOf(description.at("ending").at("bar"))),
      m_end(m_lastChord + description.at("ending").at("beats").get<int>()) {
  for (const Json& entry : description.at("entries")) {
    for (const std::string name : entry.at("join")) {
      const auto stem = std::ranges::find(stems, name, &Stem::instrument);
      if (stem == stems.end()) throw std::runtime_error("the phase has no " + name);
      if (std::ranges::count(m_entries, &*stem, &Entry::stem)) throw std::runtime_error(name + " joins twice");
      m_entries.push_back({BeatOf(entry.at("bar")), &*stem});
    }
  }
  // Something must play from beat 0, the last instrument must join before the last chord, and the
  // ending must last at least one beat.
  if (m_entries.empty() || m_entries.front().beat != 0 || !std::ranges::is_sorted(m_entries, {}, &Entry::beat) ||
      m_entries.back().beat >= m_lastChord || m_end <= m_lastChord) {
    throw std::runtime_error("the entries must run in order from bar 0 to the ending");
  }
  // Runs once the list is complete, because Level looks at all the entries. An instrument that
  // joined in silence would still be announced by the timeline.
  for (const Entry& entry : m_entries) {
    if (Level(entry, entry.beat) == 0) throw std::runtime_error(entry.stem->instrument + " joins during a break");
  }
}

// A break includes its first beat but not the beat it ends on. Instruments silenced by a break
// still count as joined, so those that play on do not get louder.
float Mix::Level(const Entry& entry, int beat) const {
  if (beat < entry.beat) return 0;
  for (const Json& pause : m_breaks) {
    const bool isKept = std::ranges::count(pause.at("keep"), Json(entry.stem->instrument)) > 0;
    if (!isKept && beat >= BeatOf(pause.at("from")) && beat < BeatOf(pause.at("to"))) return 0;
  }
  // A small band plays louder, so that the opening is not faint beside the climax.
  const auto joined = std::ranges::count_if(m_entries, [=](const Entry& other) { return other.beat <= beat; });
  // One instrument plays at 1, four at about 0.76 each and eight at about 0.66.
  return std::pow(static_cast<float>(joined), -0.2f);
}

Sound Mix::Band(int fromBeat, int toBeat) const {
  const float fade = 0.004f * kRate;  // before each beat, so that a change neither clicks nor blunts the attack
  const std::size_t first = FrameOf(fromBeat);
  Sound band(FrameOf(toBeat) - first);
  for (const Entry& entry : m_entries) {
    for (int beat = fromBeat; beat < toBeat; ++beat) {
      const float level = Level(entry, beat), next = Level(entry, beat + 1);
      // Samples alternate between left and right, so sample positions are frames times two.
      for (std::size_t i = FrameOf(beat) * 2, end = FrameOf(beat + 1) * 2; i < end; ++i) {
        // The level holds until the last 4 ms of the beat and then glides to the next beat's. An
        // instrument about to join is at half its level 2 ms before its beat.
        const float gain = std::lerp(next, level, std::min(1.0f, static_cast<float>(end - i) / 2 / fade));
        // The loop is read at the mix's own position, so an instrument that joins halfway through
        // a loop is in step with the others instead of starting from its first note.
        band.samples[i - first * 2] += entry.stem->loop.samples[i % (m_loopFrames * 2)] * gain;
      }
    }
  }
  return band;
}

// Two low-pass filters in a row that open as the sweep goes on. Render calls this before the
// ending is added, so a sweep that runs past the last chord throws from at().
void Mix::Sweep(Sound& sound, int fromBeat, int toBeat) const {
  constexpr float kMuffled = 0.06f;  // of the filter's step: about 450 Hz
  const std::size_t first = FrameOf(fromBeat) * 2, end = FrameOf(toBeat) * 2;
  // Starting from the first sample instead of from 0 avoids a jump where the sweep begins.
  float once[2] = {sound.samples.at(first), sound.samples.at(first + 1)}, twice[2] = {once[0], once[1]};
  for (std::size_t i = first; i < end; ++i) {
    // The step grows from 0.06 through about 0.24 halfway to nearly 1, where the sound passes
    // almost unchanged.
    const float step = std::pow(kMuffled, static_cast<float>(end - i) / static_cast<float>(end - first));
    once[i % 2] += (sound.samples.at(i) - once[i % 2]) * step;
    sound.samples[i] = twice[i % 2] += (once[i % 2] - twice[i % 2]) * step;
  }
}

// The last chord, and its echoes from side to side, each duller than the one before.
Sound Mix::Ending() const {
  Sound chord = Band(m_lastChord, m_end);
  chord.FadeOut(chord.Frames() * 2 / 3);
  Sound ending = chord;
  // The chord is filtered in place, so each echo is made from the one before, and the louder side
  // alternates. The echoes are three quarters of a beat apart: the first comes after 0.75 beats,
  // the sixth after 4.5.
  for (std::size_t echo = 1; echo <= 6; ++echo) {
    float dull[2] = {};
    for (std::size_t i = 0; i < chord.samples.size(); ++i) {
      dull[i % 2] += (chord.samples[i] - dull[i % 2]) * 0.45f;
      chord.samples[i] = dull[i % 2] * (i % 2 == echo % 2 ? 0.7f : 0.42f);
    }
    ending.Add(chord, FrameOf(3) * echo / 4);
  }
  return ending;
}

Sound Mix::Render() const {
  // The last beat already glides to the levels of the last chord, so the ending joins on without a
  // step.
  Sound sound = Band(0, m_lastChord);
  for (const Json& sweep : m_sweeps) Sweep(sound, BeatOf(sweep.at("from")), BeatOf(sweep.at("to")));
  sound.Add(Ending(), sound.Frames());
  sound.Master();
  return sound;
}

// The opening instruments are a group of their own. The others are grouped by loop, and offset by their place in it,
// which is where their dance starts.
Json Mix::Timeline(const Sound& clip) const {
  std::map<int, Json> groups;
  for (const Entry& entry : m_entries) {
    // The key -1 sorts the opening group first. One that joins later in the first loop gets key 0,
    // a separate group that also starts at time 0. An entry 4 beats into the second loop gets key
    // 1 and an offset of 4 beats.
    groups[entry.beat == 0 ? -1 : entry.beat / kBeatsInLoop].push_back(
        {{"name", entry.stem->instrument}, {"timeOffset", SecondsOf(entry.beat % kBeatsInLoop)}});
  }
  Json timelines;
  for (const auto& [loop, instruments] : groups) {
    timelines.push_back({{"timeline", SecondsOf(std::max(loop, 0) * kBeatsInLoop)}, {"instruments", instruments}});
  }
  // The last value is how long the clip, echoes included, lasts beyond the point two beats after
  // m_end.
  return {{"unitLoop", SecondsOf(kBeatsInLoop)},
          {"timelines", timelines},
          {"offsetTimelineEnd", static_cast<double>(clip.Frames()) / kRate - SecondsOf(m_end + kBeatsToResult)}};
}

}  // namespace

void PlanMixes(const fs::path& folder, const fs::path& stemFolder, std::vector<Job>& jobs) {
  ForEachSource(folder, ".json", [&](const fs::path& file) {
    // "Phase 1/Mix 3.json" gives the clip "Phase 1/Mix 3" and the timeline "Phase 1/Music 3.json",
    // and takes its stems from "Phase 1.abc".
    const std::string phase = file.parent_path().filename(), name = file.stem(), prefix = "Mix ";
    if (!name.starts_with(prefix)) throw std::runtime_error("a mix is called \"Mix <number>\"");
    const std::string clip = "Whiskspin/Music/" + phase + "/" + name;
    const std::string timeline = "Whiskspin/MusicData/" + phase + "/Music " + name.substr(prefix.size()) + ".json";
    const fs::path stems = stemFolder / (phase + ".abc");
    const Json description = Json::parse(ReadFile(file));
    // The stems' text is part of the input, so editing the score renders the mix again even if its
    // description is unchanged.
    jobs.push_back({file, clip, description.dump() + ReadFile(stems), [=](const fs::path& resources) {
                      const Mix mix(description, RenderStems(stems));
                      const Sound sound = mix.Render();
                      Outputs outputs{{timeline, Json::object()}};
                      WriteFile(resources / timeline, mix.Timeline(sound).dump());
                      WriteClip(sound, resources, clip, outputs);
                      return outputs;
                    }});
  });
}

}  // namespace bake

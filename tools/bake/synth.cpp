/*
 * Plays a Score through FluidSynth, one channel at a time, and mixes the channels at set levels.
 * Each channel gets its own synth, because its loudness has to be measured alone before it is
 * scaled. The mix is not limited here, so peaks may pass 1 and callers have to master or limit it.
 */
#include "synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <sstream>

namespace bake {
namespace {

constexpr int kDrumChannel = 10;
constexpr double kTailSeconds = 3;

// Renders up to each event, then applies it, so a change takes effect at its own frame. Every call
// loads the bank anew and shares nothing but the loading lock.
Sound PerformChannel(const Score& score, int channel, int reverb) {
  static std::mutex loading;  // the library's start-up is not safe on two threads at once
  std::unique_lock lock(loading);
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                     delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> owned(new_fluid_synth(settings.get()),
                                                                            delete_fluid_synth);
  fluid_synth_t* synth = owned.get();
  if (fluid_synth_sfload(synth, SOUND_BANK, 0) == FLUID_FAILED) throw std::runtime_error("cannot read " SOUND_BANK);
  lock.unlock();

  Sound sound(FramesOf(score.events.back().time + kTailSeconds));
  std::size_t done = 0;
  // Left and right go to offsets 0 and 1 with a stride of 2, which interleaves them. `frame` must
  // not be less than `done`, so the events have to be in order of time.
  const auto renderTo = [&](std::size_t frame) {
    float* out = sound.samples.data() + done * 2;
    fluid_synth_write_float(synth, static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
    done = frame;
  };
  const int index = channel - 1;
  const auto choosesProgram = [&](const Score::Event& e) { return e.channel == channel && e.status == 0xC0; };
  // The bank was loaded without a reset of the presets, so a channel that never picks a program
  // gets program 0 here.
  if (std::ranges::none_of(score.events, choosesProgram)) fluid_synth_program_change(synth, index, 0);
  fluid_synth_cc(synth, index, 91, reverb);
  // Seeded by channel, so a score sounds the same on every run. The offset runs from -5 to 5, and
  // the clamp stops at 1 because velocity 0 means note off in MIDI.
  std::minstd_rand touch(channel);
  for (const Score::Event& event : score.events) {
    if (event.channel != channel) continue;
    renderTo(FramesOf(event.time));
    if (event.status == 0x90) {
      fluid_synth_noteon(synth, index, event.first,
                         std::clamp(event.second + static_cast<int>(touch() % 11) - 5, 1, 127));
    }
    if (event.status == 0x80) fluid_synth_noteoff(synth, index, event.first);
    if (event.status == 0xB0) fluid_synth_cc(synth, index, event.first, event.second);
    if (event.status == 0xC0) fluid_synth_program_change(synth, index, event.first);
    // Joins two 7-bit halves, low one first: 0 and 64 give 8192, the centre.
    if (event.status == 0xE0) fluid_synth_pitch_bend(synth, index, event.first | event.second << 7);
  }
  renderTo(sound.Frames());
  sound.FadeOut(FramesOf(0.5));
  return sound;
}

}  // namespace

Sound Perform(const Tune& tune, const Score& score) {
  std::map<int, float> levels;
  std::istringstream mix(tune.Directive("mix"));
  // An entry such as "2:-5" sets channel 2 to -5 dB; stoi stops at the colon.
  for (std::string entry; mix >> entry;) levels[std::stoi(entry)] = std::stof(entry.substr(entry.find(':') + 1));

  Sound whole;
  for (int channel = 1; channel <= 16; ++channel) {
    const std::vector<Score::Note> notes = score.NotesOf(channel);
    if (notes.empty()) continue;
    const bool isDrums = channel == kDrumChannel;
    // Bass means more than four fifths of the notes lie below pitch 50: of 10 notes, at least 9.
    const bool isBass = !isDrums && std::ranges::count_if(notes, [](const auto& n) { return n.pitch < 50; }) * 5 >
                                        std::ssize(notes) * 4;
    // try_emplace keeps a level from the mix line and uses the default only where there is none.
    const float level = levels.try_emplace(channel, channel == 1 ? 0 : isBass ? -4 : isDrums ? -6 : -8).first->second;
    const Sound part = PerformChannel(score, channel, isBass ? 5 : isDrums ? 25 : 60);
    // Checked before the scaling, which would raise near silence by a huge gain.
    if (part.Peak() < 1e-4f)
      throw std::runtime_error(tune.title + ": channel " + std::to_string(channel) + " is silent");
    // Level 0 stands for -20 dB, so a bass at -4 is brought to -24.
    whole.Add(part, 0, Gain(level - 20 - part.Loudness()));
  }
  return whole;
}

}  // namespace bake

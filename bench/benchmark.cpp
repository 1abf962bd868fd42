// Measures start-up, memory and frame times, prints them and writes build/bench.json. Needs an X display. Each setup
// of size and window is played by a child, "benchmark WxH window|offscreen STRIDE", which prints its figures as JSON.
//
// Where the machine's speed would decide a figure it is written down as a ratio or a count: a frame in play to the bare
// window's frame on the same driver and at the same size, the main thread's longest frame at launch or between scenes
// to the 16 ms that a frame at 60 Hz leaves it, and the frames over those 16 ms. The milliseconds are printed.
//
// The names say which frames a figure counts, and how each is timed:
//   launch_WxH.        the game's own window, from its second frame until home; timed_launch times the frames
//   window_WxH.        the game on the headless driver, presented to a window, or offscreen_WxH. drawn into memory
//   first_frame        the launch's first frame; after_first its others, until home
//   scene_change       the ways into the five modes and home again; play the modes being played
//   cpu                the main thread's own time on a CPU: what the frame costs it, which holds on a busy machine
//   wall               the main thread's time on the frame, its waits for other threads included; of the present
//                      only its own work counts, not its wait for the display
//   until_drawn        the update's cpu, and then the time until the picture is done
//   gap                from one frame on the screen to the next, which the frames are paced to
//   cold_cache         with an empty cache of the programs that the driver builds, as on a machine's first launch;
//                      so are the played setups, while the other launches keep theirs, as every later one does
//   process_cpu        all the process's threads on a CPU, the driver's too, per frame in play with every frame drawn
//   ratio              in play, to the bare window's figure of the same kind in the same setup: cpu to its main
//                      thread's cpu, wall to its wall, process_cpu to its whole process's cpu per frame
//   overdraw           the pixels that a frame in play writes per pixel of the screen, its clear's included: the worst
//                      mode's, and each mode's as overdraw_<mode>; "benchmark WxH paint 1" gives them alone, quickly
//   own_memory_mib     the peak of the game's memory over a bare window's of the same kind, having drawn
//   textures_drawn_mib the textures, whole atlas pages included, that a frame in play draws from, in the worst mode:
//                      the floor of the pictures' memory at that size; peak_texture_mib all the textures at once

#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <fstream>
#include <thread>
#include <tuple>

#include "engine/host/display.h"
#include "engine/host/time.h"
#include "engine/host/window_host.h"
#include "engine/storage/files.h"
#include "engine/storage/loader.h"
#include "engine/storage/record_json.h"
#include "support/bots/dj_bot.h"
#include "support/bots/pawkeys_bot.h"
#include "support/bots/purrloop_bot.h"
#include "support/bots/veerway_bot.h"
#include "support/bots/way_home.h"
#include "support/bots/yumble_bot.h"

namespace support {
namespace {

constexpr int kLaunches = 11;
constexpr int kLargeLaunches = 5;
constexpr double kBudgetMs = 16;
constexpr double kRefreshMs = 1000.0 / 60;  // what the window's frames are paced to
constexpr int kBareFrames = 300;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Seconds of CPU that all of this process's threads have had, the driver's too.
double ProcessNow() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * share));
}

double Longest(const std::vector<double>& values) { return values.empty() ? 0 : std::ranges::max(values); }

int CountOver(const std::vector<double>& values, double limit) {
  return static_cast<int>(std::ranges::count_if(values, [limit](double value) { return value > limit; }));
}

// A line of /proc/self/status, such as "VmRSS:".
double MemoryMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("cannot read " + field);
}

// How the frames are shown: into memory, or through a window of the X display, where each is presented.
struct Setup {
  Int2 size;
  bool window;
  int stride;  // every how many frames in play are drawn and timed, to keep the large ones from taking long
  bool paintsOnly = false;  // on the virtual clock, without drawing: for the pixels that frames would write

  std::string Name() const { return fmt::format("{} {}x{}", window ? "window" : "offscreen", size.x, size.y); }
  std::string Key() const { return fmt::format("{}_{}x{}", window ? "window" : "offscreen", size.x, size.y); }
};

// The windows draw every frame, so that the whole process's time per frame is the player's.
constexpr Setup kSetups[] = {
    {{540, 960}, false, 1}, {{540, 960}, true, 1}, {{1080, 1920}, false, 3}, {{1080, 1920}, true, 1}};

struct Output {
  std::vector<std::string> lines;
  std::vector<double> times;  // seconds until each line
  double peakMiB = 0;
};

// Runs one of the programs beside this one. What it writes to standard error is shown only when asked for. The
// driver's cache of built programs is kept in `cache`; without one it starts empty, as on the first launch.
Output Run(const std::string& command, bool showErrors = false, const TempFolder& cache = TempFolder()) {
  Output output;
  setenv("MESA_SHADER_CACHE_DIR", cache.path.c_str(), 1);
  setenv("XDG_CACHE_HOME", cache.path.c_str(), 1);
  const double start = Now();
  FILE* pipe = popen(("exec " + BuildFolder() + "/bench/" + command + (showErrors ? "" : " 2>/dev/null")).c_str(), "r");
  for (char line[4096]; pipe && std::fgets(line, sizeof line, pipe);) {
    output.times.push_back(Now() - start);
    output.lines.emplace_back(line, std::strcspn(line, "\n"));
  }
  if (!pipe || pclose(pipe) != 0) throw std::runtime_error(command + " failed");
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  output.peakMiB = static_cast<double>(children.ru_maxrss) / 1024;  // of the largest so far
  return output;
}

// What timed_launch says of the frames after the first until home: the longest gap, wall and cpu, in ms.
std::tuple<double, double, double> AfterFirst(const Output& game) {
  double gap = 0, wall = 0, cpu = 0;
  if (std::sscanf(game.lines.at(2).c_str(), "%lf %lf %lf", &gap, &wall, &cpu) != 3)
    throw std::runtime_error("timed_launch?");
  return {gap, wall, cpu};
}

// The first launch on a machine: the driver has built none of the programs yet, for the bare window either.
void MeasureColdLaunch(Json& figures) {
  std::vector<double> bare, first, walls, cpus;
  for (int i = 0; i < kLaunches; ++i) {
    const TempFolder data;
    bare.push_back(Run("bare_window").times.at(0));
    const Output game = Run(fmt::format("timed_launch 540x960 {} {}", data.path, ResourceFolder()));
    first.push_back(game.times.at(0));
    const auto [gap, wall, cpu] = AfterFirst(game);
    walls.push_back(wall);
    cpus.push_back(cpu);
  }
  fmt::print(
      "with no cache of the driver's programs: first frame {:.0f} ms, bare {:.0f} ms; then until home the main "
      "thread's longest frame, wall {:.0f} ms, cpu {:.0f} ms\n",
      Percentile(first, 0.5) * 1000, Percentile(bare, 0.5) * 1000, Percentile(walls, 0.5), Percentile(cpus, 0.5));
  figures["first_frame_cold_cache_ratio"] = Percentile(first, 0.5) / Percentile(bare, 0.5);
  figures["launch_540x960.cold_cache_after_first_longest_wall_ratio"] = Percentile(walls, 0.5) / kBudgetMs;
  figures["launch_540x960.cold_cache_after_first_longest_cpu_ratio"] = Percentile(cpus, 0.5) / kBudgetMs;
}

// With the driver's cache, as every launch after the first.
void MeasureLaunch(Json& figures) {
  const TempFolder cache, firstData;
  Run("bare_window", false, cache);
  for (const char* size : {"540x960", "1080x1920"})
    Run(fmt::format("timed_launch {} {} {}", size, firstData.path, ResourceFolder()), false, cache);
  std::vector<double> bare, first, home, gaps, largeGaps, walls, largeWalls, cpus, largeCpus;
  for (int i = 0; i < kLaunches + kLargeLaunches; ++i) {
    const bool isLarge = i >= kLaunches;
    const TempFolder data;
    if (!isLarge) bare.push_back(Run("bare_window", false, cache).times.at(0));
    const Output game =
        Run(fmt::format("timed_launch {} {} {}", isLarge ? "1080x1920" : "540x960", data.path, ResourceFolder()), false,
            cache);
    const auto [gap, wall, cpu] = AfterFirst(game);
    (isLarge ? largeGaps : gaps).push_back(gap);
    (isLarge ? largeWalls : walls).push_back(wall);
    (isLarge ? largeCpus : cpus).push_back(cpu);
    if (isLarge) continue;
    first.push_back(game.times.at(0));
    home.push_back(game.times.at(1));
  }
  const auto spread = [](const std::vector<double>& values) {
    return fmt::format("{:.0f} ms ({:.0f} to {:.0f})", Percentile(values, 0.5), Percentile(values, 0), Longest(values));
  };
  fmt::print("first frame: {:.0f} ms, bare {:.0f} ms; home after {:.2f} s\n", Percentile(first, 0.5) * 1000,
             Percentile(bare, 0.5) * 1000, Percentile(home, 0.5));
  fmt::print("in the window from the second frame to home, {} and {} launches:\n", kLaunches, kLargeLaunches);
  fmt::print("  main thread's longest frame, wall: 540x960 {}, 1080x1920 {}\n", spread(walls), spread(largeWalls));
  fmt::print("  main thread's longest frame, cpu:  540x960 {}, 1080x1920 {}\n", spread(cpus), spread(largeCpus));
  fmt::print("  longest time between frames:      540x960 {}, 1080x1920 {}\n", spread(gaps), spread(largeGaps));
  figures["first_frame_ratio"] = Percentile(first, 0.5) / Percentile(bare, 0.5);
  figures["home_seconds"] = Percentile(home, 0.5);
  // Of the game's own window; those of the played setups below come from the headless driver.
  for (const auto& [key, wall, cpu, gap] : {std::tuple("launch_540x960.", &walls, &cpus, &gaps),
                                            {"launch_1080x1920.", &largeWalls, &largeCpus, &largeGaps}}) {
    figures[key + std::string("after_first_longest_wall_ratio")] = Percentile(*wall, 0.5) / kBudgetMs;
    figures[key + std::string("after_first_longest_cpu_ratio")] = Percentile(*cpu, 0.5) / kBudgetMs;
    // Frames are paced to the refresh: 1 is as good as it gets.
    figures[key + std::string("after_first_longest_gap_ratio")] = Percentile(*gap, 0.5) / kRefreshMs;
  }
}

// Reading an object of many keys takes as long as reading a list of the same text: the ratio stays near 1.
void MeasureParsing(Json& figures) {
  constexpr int kKeys = 60000;
  std::string object = "{", list = "[";
  for (int i = 0; i < kKeys; ++i) {
    object += fmt::format("{}\"K{:06d}\":{}", i ? "," : "", i, i);
    list += fmt::format("{}\"K{:06d}\",{}", i ? "," : "", i, i);
  }
  object += "}", list += "]";
  const auto fastest = [](const std::string& text) {
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
      const double start = Now();
      if (ParseJson(text).is_discarded()) throw std::runtime_error("the parse failed");
      best = std::min(best, Now() - start);
    }
    return best;
  };
  const double objectSeconds = fastest(object), listSeconds = fastest(list);
  fmt::print("{} keys, {:.1f} MB: {:.0f} ms, as a list {:.0f} ms\n", kKeys, static_cast<double>(object.size()) / 1e6,
             objectSeconds * 1000, listSeconds * 1000);
  figures["json_keys_ratio"] = objectSeconds / listSeconds;
}

// The frames of one stretch of the game, in ms. The main thread's own time leaves out what it waits for: the software
// rasteriser, which stands in for the GPU, the other threads and the other programs on the machine; so it is what the
// frame costs the main thread. Its wall time until the present has its waits for the other threads too.
struct Frames {
  std::vector<double> update;      // the main thread's own time in the update
  std::vector<double> cpu;         // its own time in the whole frame: update, paint, draw and present
  std::vector<double> wall;        // from its start until it is presented, and then the present's own time
  std::vector<double> untilDrawn;  // the update's own time, and then the time until the picture is done

  void Add(const Frames& other) {
    for (const auto member : {&Frames::update, &Frames::cpu, &Frames::wall, &Frames::untilDrawn})
      (this->*member).insert((this->*member).end(), (other.*member).begin(), (other.*member).end());
  }
  // The first frame, and the others.
  std::pair<Frames, Frames> SplitFirst() const {
    Frames first, rest;
    for (const auto member : {&Frames::update, &Frames::cpu, &Frames::wall, &Frames::untilDrawn}) {
      const std::vector<double>& all = this->*member;
      (first.*member).assign(all.begin(), all.begin() + std::min<std::ptrdiff_t>(1, std::ssize(all)));
      (rest.*member).assign(all.begin() + std::ssize(first.*member), all.end());
    }
    return {first, rest};
  }
  std::string Describe() const {
    return fmt::format(
        "main thread's longest {:.1f} ms wall, {:.1f} ms cpu (update {:.1f}), {} of {} over {:.0f} ms cpu; until drawn "
        "{:.1f} ms",
        Longest(wall), Longest(cpu), Longest(update), CountOver(cpu, kBudgetMs), cpu.size(), kBudgetMs,
        Longest(untilDrawn));
  }
  Json Figures() const {
    return {{"frames", cpu.size()},
            {"longest_cpu", Longest(cpu)},
            {"longest_wall", Longest(wall)},
            {"longest_update", Longest(update)},
            {"longest_until_drawn", Longest(untilDrawn)},
            {"cpu_over_budget", CountOver(cpu, kBudgetMs)},
            {"until_drawn_median", Percentile(untilDrawn, 0.5)},
            {"until_drawn_p99", Percentile(untilDrawn, 0.99)},
            {"cpu_p99", Percentile(cpu, 0.99)},
            {"wall_p99", Percentile(wall, 0.99)},
            {"update_p99", Percentile(update, 0.99)}};
  }
};

// The game on the headless driver, which here does not wait for background work, as the real window does not.
class Session {
 public:
  explicit Session(const Setup& setup)
      : m_setup(setup),
        m_window(setup.window ? std::make_unique<Display>("", setup.size, false) : nullptr),
        player({.size = setup.size, .draws = !setup.window}) {
    if (m_window && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
      throw std::runtime_error("no window: the offscreen driver was chosen");
    Platform::Get().isRealTime = !setup.paintsOnly;
    Loader::Loaded().Connect(m_listener, [this](std::string_view what) {
      if (m_stretch != Stretch::Play) return;
      fmt::print(stderr, "loaded in play: {}\n", what);
      ++loadsInPlay;
    });
    player.runFrame = [this](const Action& update) { TimeFrame(update); };
  }

  void Launch() {
    m_stretch = Stretch::Changes;
    player.ReachHome();
    player.Step(1);
    std::tie(launchFirst, launchAfterFirst) = std::exchange(m_frames, {}).SplitFirst();
  }

  // Times the way into a mode, the frames of `run`, and the way home.
  void Measure(const std::string& mode, const Action& enter, const Action& run) {
    m_stretch = Stretch::Changes;
    enter();
    const Frames into = std::exchange(m_frames, {});
    m_stretch = Stretch::Play;
    m_mode = mode;
    const double processStart = ProcessNow();
    run();
    const Frames played = std::exchange(m_frames, {});
    processCpuInPlay += (ProcessNow() - processStart) * 1000;
    framesDrawnInPlay += static_cast<int>(played.cpu.size());
    m_stretch = Stretch::Changes;
    GoHome();
    const Frames home = std::exchange(m_frames, {});
    m_stretch = Stretch::Idle;

    fmt::print(
        stderr,
        "{:10} {:5} frames until drawn: median {:.2f}, p99 {:.2f} ms; main thread's p99 {:.2f} ms wall, {:.2f} ms "
        "cpu; peak {:.0f} MiB, textures' {:.0f} MiB\n",
        mode, played.untilDrawn.size(), Percentile(played.untilDrawn, 0.5), Percentile(played.untilDrawn, 0.99),
        Percentile(played.wall, 0.99), Percentile(played.cpu, 0.99), MemoryMiB("VmHWM:"),
        static_cast<double>(peakTextureBytes) / (1 << 20));
    fmt::print(stderr, "{:10} way in: {}\n{:10} way home: {}\n", "", into.Describe(), "", home.Describe());
    changes.Add(into);
    changes.Add(home);
    play.Add(played);
  }

  void GoHome() {
    if (!FindWayHome(player)) throw std::runtime_error("there is no way home");
    player.Step(1);
  }

  Frames launchFirst, launchAfterFirst, changes, play;
  int loadsInPlay = 0;
  double processCpuInPlay = 0;  // ms of all the process's threads
  int framesDrawnInPlay = 0;
  std::size_t peakTextureBytes = 0;
  std::map<std::string, std::size_t> texturesDrawn;             // per mode in play: the most that a frame drew from
  std::map<std::string, std::pair<double, int>> pixelsWritten;  // per mode in play: screens' worth, and frames

 private:
  enum class Stretch { Idle, Changes, Play };

  void TimeFrame(const Action& update) {
    // Between scenes the frames keep to the display's pace, as in the window, so that the loads in the background
    // take as many frames as there.
    if (m_stretch == Stretch::Changes && !m_setup.paintsOnly) {
      const auto refresh = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double, std::milli>(kRefreshMs));
      m_due = std::max(m_due + refresh, std::chrono::steady_clock::now());
      std::this_thread::sleep_until(m_due);
    }
    const double start = Now(), startOnThread = ThreadNow();
    update();
    const double updated = ThreadNow();
    peakTextureBytes = std::max(peakTextureBytes, Gpu::TextureBytes());
    const bool isTimed =
        m_stretch == Stretch::Changes || (m_stretch == Stretch::Play && ++m_played % m_setup.stride == 0);
    if (!isTimed && ++m_idleFrames % 10 != 0) return;  // between runs it is enough that everything gets drawn
    const double painting = Now();
    Gpu& gpu = *Gpu::Get();
    const DrawList& list = player.GetApp().Paint();
    if (m_stretch == Stretch::Play) {
      const Vec2 size(m_setup.size);
      auto& [screens, frames] = pixelsWritten[m_mode];
      screens += PixelsWritten(list, size) / (size.x * size.y);
      ++frames;
      std::size_t& drawn = texturesDrawn[m_mode];
      drawn = std::max(drawn, TextureBytesDrawn(list));
    }
    if (m_setup.paintsOnly) return;
    gpu.Draw(list);
    const double presenting = Now(), presentingOnThread = ThreadNow();
    if (m_window) gpu.Present(false);
    gpu.WaitUntilDrawn();
    if (!isTimed) return;
    const double endOnThread = ThreadNow();
    m_frames.update.push_back((updated - startOnThread) * 1000);
    m_frames.cpu.push_back((endOnThread - startOnThread) * 1000);
    m_frames.wall.push_back((presenting - start + endOnThread - presentingOnThread) * 1000);
    m_frames.untilDrawn.push_back((updated - startOnThread + Now() - painting) * 1000);
  }

  Setup m_setup;
  std::unique_ptr<Display> m_window;  // made before the app and ended after it

 public:
  Player player;

 private:
  Owner m_listener;
  Frames m_frames;
  Stretch m_stretch = Stretch::Idle;
  std::string m_mode;
  int m_played = 0, m_idleFrames = 0;
  std::chrono::steady_clock::time_point m_due;
};

void PlayAllModes(Session& session) {
  Player& player = session.player;
  PurrloopBot purrloop(player);
  session.Measure(
      "Purrloop", [&] { purrloop.Enter(1); },
      [&] {
        purrloop.FinishTutorial();
        int cat = 0;
        for (const char* name : {"Drums", "Bass", "Guitar", "Keytar", "Singer", "Maracas", "Trumpet"})
          purrloop.Drop(name, ++cat);
        player.Step(24);
      });

  PawkeysBot pawkeys(player);
  session.Measure(
      "Pawkeys",
      [&] {
        pawkeys.Enter();
        pawkeys.ChooseSong("Canon in D");
      },
      [&] {
        pawkeys.Start();
        pawkeys.PlayToResult();
      });

  VeerwayBot veerway(player);
  session.Measure(
      "Veerway", [&] { veerway.Enter(1); },
      [&] {
        veerway.ChooseBand();
        veerway.StartBattle();
        veerway.Fight({});
        veerway.WaitForEnd();
      });

  DJBot dj(player);
  session.Measure(
      "Whiskspin", [&] { dj.Enter(); },
      [&] {
        dj.Start();
        dj.PlayToResult();
      });

  YumbleBot yumble(player);
  session.Measure(
      "Yumble", [&] { yumble.Enter(); },
      [&] {
        yumble.Start();
        if (!yumble.PlayToEnd()) throw std::runtime_error("the Yumble bot missed");
      });
}

// Both readings are taken on the home menu, after the same mode.
double MeasureGrowth(Session& session) {
  Player& player = session.player;
  const Action visits[] = {[&] { PurrloopBot(player).Enter(1); }, [&] { PawkeysBot(player).Enter(); },
                           [&] { VeerwayBot(player).Enter(2); }, [&] { DJBot(player).Enter(); },
                           [&] { YumbleBot(player).Enter(); }};
  double atTenth = 0;
  for (int changes = 2; changes <= 200; changes += 2) {
    visits[changes / 2 % std::size(visits)]();
    session.GoHome();
    if (changes == 10) atTenth = MemoryMiB("VmRSS:");
  }
  return MemoryMiB("VmRSS:") - atTenth;
}

// One setup in a process of its own, so that each has its own peak of memory and its own video driver. It writes its
// figures in milliseconds on one line of JSON.
void Play(const Setup& setup, bool measuresGrowth) {
  Json figures;
  {
    Session session(setup);
    session.Launch();
    PlayAllModes(session);
    figures["peak_mib"] = MemoryMiB("VmHWM:");
    figures["peak_texture_mib"] = static_cast<double>(session.peakTextureBytes) / (1 << 20);
    Platform::Get().isRealTime = false;  // waits for every load, so that the bots' timeouts hold at any speed
    if (measuresGrowth) figures["growth_mib"] = MeasureGrowth(session);
    figures["loads_in_play"] = session.loadsInPlay;
    figures["play_process_cpu_per_frame"] = session.processCpuInPlay / std::max(session.framesDrawnInPlay, 1);
    figures["launch_first"] = session.launchFirst.Figures();
    figures["launch_after_first"] = session.launchAfterFirst.Figures();
    figures["changes"] = session.changes.Figures();
    figures["play"] = session.play.Figures();
    for (const auto& [mode, written] : session.pixelsWritten)
      figures["overdraw"][mode] = written.first / std::max(written.second, 1);
    for (const auto& [mode, bytes] : session.texturesDrawn)
      figures["textures_drawn_mib"][mode] = static_cast<double>(bytes) / (1 << 20);
  }
  fmt::print("{}\n", figures.dump());
}

void Benchmark() {
  Json figures;
  // On the driver of the setups that draw into memory, and each before any larger child has run.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Having drawn some frames, so that its buffers are there as the game's are.
  const double bareMiB = Run("bare_window 540x960 30").peakMiB;
  const double largeBareMiB = Run("bare_window 1080x1920 30").peakMiB;
  unsetenv("SDL_VIDEODRIVER");
  MeasureLaunch(figures);
  MeasureColdLaunch(figures);
  MeasureParsing(figures);

  for (const Setup& setup : kSetups) {
    if (!setup.window) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    double bareMs = 0, bareCpuMs = 0, bareProcessMs = 0;
    const std::string bare =
        Run(fmt::format("bare_window {}x{} {}", setup.size.x, setup.size.y, kBareFrames)).lines.at(1);
    if (std::sscanf(bare.c_str(), "%lf %lf %lf", &bareMs, &bareCpuMs, &bareProcessMs) != 3)
      throw std::runtime_error("bare_window?");
    unsetenv("SDL_VIDEODRIVER");
    fmt::print("\n{}: bare window's frame {:.2f} ms, main thread's cpu {:.2f} ms, the process's cpu {:.2f} ms\n",
               setup.Name(), bareMs, bareCpuMs, bareProcessMs);
    std::fflush(stdout);
    const Json played = Json::parse(Run(fmt::format("benchmark {}x{} {} {}", setup.size.x, setup.size.y,
                                                    setup.window ? "window" : "offscreen", setup.stride),
                                        true)
                                        .lines.back());
    const Json &first = played["launch_first"], &play = played["play"];
    const std::pair<const char*, const Json*> stretches[] = {{"launch_after_first", &played["launch_after_first"]},
                                                             {"scene_change", &played["changes"]}};
    fmt::print("{:18} main thread's {:.1f} ms wall, {:.1f} ms cpu (update {:.1f}); until drawn {:.1f} ms\n",
               "launch_first_frame", first["longest_wall"].get<double>(), first["longest_cpu"].get<double>(),
               first["longest_update"].get<double>(), first["longest_until_drawn"].get<double>());
    for (const auto& [name, stretch] : stretches) {
      fmt::print(
          "{:18} main thread's longest frame {:.1f} ms wall, {:.1f} ms cpu (update {:.1f}), {} of {} frames over "
          "{:.0f} ms cpu; longest until drawn {:.1f} ms\n",
          name, (*stretch)["longest_wall"].get<double>(), (*stretch)["longest_cpu"].get<double>(),
          (*stretch)["longest_update"].get<double>(), (*stretch)["cpu_over_budget"].get<int>(),
          (*stretch)["frames"].get<int>(), kBudgetMs, (*stretch)["longest_until_drawn"].get<double>());
    }
    fmt::print(
        "{:18} until drawn: median {:.2f} ms, p99 {:.2f} ms; main thread's p99 {:.2f} ms wall, {:.2f} ms cpu; peak "
        "{:.0f} MiB\n",
        "play", play["until_drawn_median"].get<double>(), play["until_drawn_p99"].get<double>(),
        play["wall_p99"].get<double>(), play["cpu_p99"].get<double>(), played["peak_mib"].get<double>());

    const std::string key = setup.Key() + ".";
    figures[key + "launch_first_frame_wall_ratio"] = first["longest_wall"].get<double>() / kBudgetMs;
    figures[key + "launch_first_frame_cpu_ratio"] = first["longest_cpu"].get<double>() / kBudgetMs;
    figures[key + "launch_first_frame_until_drawn_ratio"] = first["longest_until_drawn"].get<double>() / kBudgetMs;
    for (const auto& [name, stretch] : stretches) {
      const std::string prefix = key + name;
      figures[prefix + "_longest_wall_ratio"] = (*stretch)["longest_wall"].get<double>() / kBudgetMs;
      figures[prefix + "_longest_cpu_ratio"] = (*stretch)["longest_cpu"].get<double>() / kBudgetMs;
      figures[prefix + "_frames_over_16ms_cpu"] = (*stretch)["cpu_over_budget"];
      figures[prefix + "_longest_until_drawn_ratio"] = (*stretch)["longest_until_drawn"].get<double>() / kBudgetMs;
    }
    figures[key + "play_until_drawn_median_ratio"] = play["until_drawn_median"].get<double>() / bareMs;
    figures[key + "play_until_drawn_p99_ratio"] = play["until_drawn_p99"].get<double>() / bareMs;
    figures[key + "play_wall_p99_ratio"] = play["wall_p99"].get<double>() / bareMs;
    figures[key + "play_cpu_p99_ratio"] = play["cpu_p99"].get<double>() / bareCpuMs;
    figures[key + "play_process_cpu_ratio"] = played["play_process_cpu_per_frame"].get<double>() / bareProcessMs;
    fmt::print("{:18} the whole process's cpu per frame {:.2f} ms, {:.1f} times the bare window's\n", "play",
               played["play_process_cpu_per_frame"].get<double>(),
               played["play_process_cpu_per_frame"].get<double>() / bareProcessMs);
    figures[key + "loads_in_play"] = played["loads_in_play"];
    double worst = 0;
    std::string perMode;
    for (const auto& [mode, overdraw] : played["overdraw"].items()) {
      worst = std::max(worst, overdraw.get<double>());
      figures[key + "overdraw_" + mode] = overdraw;
      perMode += fmt::format(" {} {:.2f}", mode, overdraw.get<double>());
    }
    figures[key + "overdraw"] = worst;
    fmt::print("{:18} pixels written per screen pixel, in play:{}\n", "overdraw", perMode);
    if (setup.window) continue;
    double mostDrawn = 0;
    std::string drawnPerMode;
    for (const auto& [mode, mib] : played["textures_drawn_mib"].items()) {
      mostDrawn = std::max(mostDrawn, mib.get<double>());
      drawnPerMode += fmt::format(" {} {:.0f}", mode, mib.get<double>());
    }
    figures[key + "textures_drawn_mib"] = mostDrawn;
    figures[key + "peak_texture_mib"] = played["peak_texture_mib"];
    fmt::print("{:18} MiB of textures a frame in play draws from:{}; at most {:.0f} MiB of textures at once\n",
               "textures", drawnPerMode, played["peak_texture_mib"].get<double>());
    const double peakMiB = played["peak_mib"], baseMiB = setup.size == kSetups[0].size ? bareMiB : largeBareMiB;
    fmt::print("peak memory: {:.0f} MiB, bare {:.0f} MiB, so the game's own {:.0f} MiB\n", peakMiB, baseMiB,
               peakMiB - baseMiB);
    if (setup.size != kSetups[0].size) {
      figures[key + "own_memory_mib"] = peakMiB - baseMiB;
      continue;
    }
    figures["memory_ratio"] = peakMiB / baseMiB;
    figures["own_memory_mib"] = peakMiB - baseMiB;
    figures["growth_mib"] = played["growth_mib"];
  }

  fmt::print("\n");
  for (const auto& [key, figure] : figures.items()) fmt::print("{:66} {:.3g}\n", key, figure.get<double>());
  if (const auto error = Files::Write(BuildFolder() + "/bench.json", figures.dump(2) + "\n"))
    throw std::runtime_error(*error);
}

}  // namespace
}  // namespace support

int main(int argc, char** argv) try {
  using namespace support;
  if (argc == 1) return Benchmark(), 0;
  const std::optional<Int2> size = argc == 4 ? ParseSize(argv[1]) : std::nullopt;
  if (!size) throw std::runtime_error("usage: benchmark [WxH window|offscreen|paint STRIDE]");
  const Setup setup{*size, std::string_view(argv[2]) == "window", std::max(1, std::atoi(argv[3])),
                    std::string_view(argv[2]) == "paint"};
  if (setup.paintsOnly) return Play(setup, false), 0;
  Play(setup, setup.size == kSetups[0].size && !setup.window);
} catch (const std::exception& error) {
  fmt::print(stderr, "benchmark: {}\n", error.what());
  return 1;
}

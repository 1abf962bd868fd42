// Measures start-up, memory and frame times, prints them and writes build/bench.json. Needs a display.

#include <fmt/core.h>
#include <sys/resource.h>

#include <fstream>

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

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * share));
}

// A line of /proc/self/status, such as "VmRSS:".
double MemoryMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("cannot read " + field);
}

struct Launch {
  std::vector<double> lines;  // seconds until each line that it printed
  double peakMiB = 0;
};

Launch Run(const std::string& command) {
  Launch launch;
  const double start = Now();
  FILE* output = popen(("exec " + BuildFolder() + "/bench/" + command + " 2>/dev/null").c_str(), "r");
  for (char line[64]; output && std::fgets(line, sizeof line, output);) launch.lines.push_back(Now() - start);
  if (!output || pclose(output) != 0) throw std::runtime_error(command + " failed");
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  launch.peakMiB = static_cast<double>(children.ru_maxrss) / 1024;  // of the largest so far
  return launch;
}

void MeasureLaunch(Json& figures) {
  std::vector<double> bare, first, home;
  for (int i = 0; i < kLaunches; ++i) {
    const TempFolder data;
    bare.push_back(Run("bare_window").lines.at(0));
    const Launch game = Run("timed_launch " + data.path + " " + ResourceFolder());
    first.push_back(game.lines.at(0));
    home.push_back(game.lines.at(1));
  }
  fmt::print("first frame: {:.0f} ms, bare {:.0f} ms\n", Percentile(first, 0.5) * 1000, Percentile(bare, 0.5) * 1000);
  figures["first_frame_ratio"] = Percentile(first, 0.5) / Percentile(bare, 0.5);
  figures["home_seconds"] = Percentile(home, 0.5);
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

class Session {
 public:
  Session() {
    Loader::Loaded().Connect(m_listener, [this](std::string_view what) {
      if (m_inRun) fmt::print("loaded in play: {}\n", what);
      loadsInPlay += m_inRun;
    });
    player.runFrame = [this](const Action& update) { TimeFrame(update); };
  }

  // Times the frames of `run`, and then goes home.
  void Measure(const std::string& mode, const Action& run) {
    m_logic.clear();
    m_whole.clear();
    m_inRun = true;
    run();
    m_inRun = false;
    fmt::print("{:10} {:5} frames: logic p99 {:.2f} ms; whole frame median {:.2f}, p99 {:.2f} ms; peak {:.0f} MiB\n",
               mode, m_whole.size(), Percentile(m_logic, 0.99), Percentile(m_whole, 0.5), Percentile(m_whole, 0.99),
               MemoryMiB("VmHWM:"));
    logicP99 = std::max(logicP99, Percentile(m_logic, 0.99));
    wholeP99 = std::max(wholeP99, Percentile(m_whole, 0.99));
    GoHome();
  }

  void GoHome() {
    if (!FindWayHome(player)) throw std::runtime_error("there is no way home");
    player.Step(1);
  }

  Player player{{.draws = true}};
  double logicP99 = 0, wholeP99 = 0;
  int loadsInPlay = 0;

 private:
  void TimeFrame(const Action& update) {
    const double start = Now();
    update();
    if (!m_inRun && ++m_idleFrames % 10 != 0) return;  // between runs it is enough that everything gets drawn
    const DrawList& list = player.GetApp().Paint();
    const double painted = Now();
    Gpu::Get()->Draw(list);
    Gpu::Get()->WaitUntilDrawn();
    m_logic.push_back((painted - start) * 1000);
    m_whole.push_back((Now() - start) * 1000);
    if (m_inRun) return;
    m_logic.clear();
    m_whole.clear();
  }

  Owner m_listener;
  std::vector<double> m_logic, m_whole;
  bool m_inRun = false;
  int m_idleFrames = 0;
};

void PlayAllModes(Session& session) {
  Player& player = session.player;
  PurrloopBot purrloop(player);
  purrloop.Enter(1);
  session.Measure("Purrloop", [&] {
    purrloop.FinishTutorial();
    int cat = 0;
    for (const char* name : {"Drums", "Bass", "Guitar", "Keytar", "Singer", "Maracas", "Trumpet"})
      purrloop.Drop(name, ++cat);
    player.Step(24);
  });

  PawkeysBot pawkeys(player);
  pawkeys.Enter();
  pawkeys.ChooseSong("Canon in D");
  session.Measure("Pawkeys", [&] {
    pawkeys.Start();
    pawkeys.PlayToResult();
  });

  VeerwayBot veerway(player);
  veerway.Enter(1);
  session.Measure("Veerway", [&] {
    veerway.ChooseBand();
    veerway.StartBattle();
    veerway.Fight({});
    veerway.WaitForEnd();
  });

  DJBot dj(player);
  dj.Enter();
  session.Measure("Whiskspin", [&] {
    dj.Start();
    dj.PlayToResult();
  });

  YumbleBot yumble(player);
  yumble.Enter();
  session.Measure("Yumble", [&] {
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

void Benchmark() {
  Json figures;
  // On the driver that the played game uses below, and before any larger child has run.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const double bareMiB = Run("bare_window").peakMiB;
  unsetenv("SDL_VIDEODRIVER");
  MeasureLaunch(figures);
  MeasureParsing(figures);

  Session session;
  PlayAllModes(session);
  fmt::print("peak memory: {:.0f} MiB, bare {:.0f} MiB\n\n", MemoryMiB("VmHWM:"), bareMiB);
  figures["memory_ratio"] = MemoryMiB("VmHWM:") / bareMiB;
  figures["logic_p99_ms"] = session.logicP99;
  figures["frame_p99_ms"] = session.wholeP99;
  figures["loads_in_play"] = session.loadsInPlay;
  figures["growth_mib"] = MeasureGrowth(session);

  for (const auto& [key, figure] : figures.items()) fmt::print("{:18} {:.3g}\n", key, figure.get<double>());
  if (const auto error = Files::Write(BuildFolder() + "/bench.json", figures.dump(2) + "\n"))
    throw std::runtime_error(*error);
}

}  // namespace
}  // namespace support

int main() try { support::Benchmark(); } catch (const std::exception& error) {
  fmt::print(stderr, "benchmark: {}\n", error.what());
  return 1;
}

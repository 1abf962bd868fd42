// The game without a window, on a virtual clock: one command a line in, one line of JSON out.

#include <cxxabi.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/game.h"
#include "engine/audio/clip.h"
#include "engine/host/folder_lock.h"
#include "engine/host/headless.h"
#include "engine/host/quit_signals.h"
#include "engine/host/time.h"
#include "engine/host/window_host.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr const char* kUsage =
    R"(usage: playtest [--data-dir DIR] [--size WxH] [--fps N] [--seed N] [--audio-out FILE.wav]

Commands, one a line; places are pixels from the top left:
  step SECONDS | down FINGER X Y | move FINGER X Y | up FINGER | back | pause | resume | tree | shot FILE.png | quit
)";

// Cuts the namespace off the demangled name. The search for the last colon starts at the first
// '<', so "a::B<c::D>" gives "B<c::D>". Without a colon, npos + 1 is 0 and the whole name stays.
std::string ClassName(const Component& component) {
  // The demangler allocates with malloc, so the buffer has to go back through free.
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = full.get();
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

double Rounded(float pixels) { return std::round(pixels * 10.0) / 10; }

// Lists the active objects below `parent` in one flat array, each ahead of its own children. An
// inactive object hides its whole subtree.
void Describe(const Object& parent, Json& objects) {
  for (const Object* object : parent.Children()) {
    if (!object->IsActive()) continue;
    const Vec2 place = Headless::PlaceOf(object->WorldPosition());
    Json json{{"name", object->name}, {"path", object->Path()}, {"components", Json::array()}};
    for (const auto& component : object->Components()) json["components"].push_back(ClassName(*component));
    json["pos"] = {Rounded(place.x), Rounded(place.y)};
    if (const auto rect = Headless::RectOf(*object)) {
      // The corner with the smallest x and y, then width and height.
      json["rect"] = {Rounded(rect->min.x), Rounded(rect->min.y), Rounded(rect->Size().x), Rounded(rect->Size().y)};
    }
    if (const auto* text = object->Get<Text>(); text && !text->text.empty()) json["text"] = text->text;
    if (object->Get<Button>()) json["button"] = true;
    objects.push_back(std::move(json));
    Describe(*object, objects);
  }
}

// Reads one word as a T. A missing or malformed one throws, and Play turns that into an error
// answer.
template <class T>
T Next(std::istream& words) {
  T value{};
  if (!(words >> value)) throw std::runtime_error("a value is missing or wrong");
  return value;
}

void Write(const std::string& file, const std::string& bytes) {
  if (const auto error = Files::Write(file, bytes)) throw std::runtime_error("cannot write " + file + ": " + *error);
}

// Carries out one command and returns its answer. Mistakes are thrown, not returned, and words
// beyond those a command takes are ignored.
Json Run(Headless& game, const std::string& line) {
  std::istringstream words(line);
  const auto command = Next<std::string>(words);
  Json answer{{"ok", true}};
  if (command == "step") {
    game.Step(Next<double>(words));
  } else if (command == "down" || command == "move") {
    const int finger = Next<int>(words);
    // Braces fix the order of evaluation from left to right, so X is read before Y. Arguments in a
    // plain call would not promise that.
    const Vec2 place{Next<float>(words), Next<float>(words)};
    command == "down" ? game.Down(finger, place) : game.Move(finger, place);
  } else if (command == "up") {
    game.Up(Next<int>(words));
  } else if (command == "back") {
    game.Back();
  } else if (command == "pause") {
    game.Pause();
  } else if (command == "resume") {
    game.Resume();
  } else if (command == "tree") {
    answer.update({{"scene", Scenes::ActiveIndex()}, {"time", Time::Now()}, {"objects", Json::array()}});
    // The root itself is not listed; the paths and nesting start with its children.
    for (const Object* root : SceneTree::Get().Root().Children()) Describe(*root, answer["objects"]);
    if (!Log::Errors().empty()) answer["errors"] = Log::Errors();
  } else if (command == "shot") {
    std::string file;
    // Takes the rest of the line, so a file name may contain spaces.
    if (!std::getline(words >> std::ws, file)) throw std::runtime_error("a file name is missing");
    Write(file, game.Screenshot().EncodePng());
  } else if (command == "quit") {
    // Only sets the flag. This command still gets its answer, and the loop in Play ends before it
    // reads another line.
    Platform::Get().quitRequested = true;
  } else {
    throw std::runtime_error("unknown command " + command);
  }
  return answer;
}

// Builds a 16-bit stereo PCM file in memory from interleaved samples.
std::string Wav(const std::vector<float>& stereo) {
  std::string wav;
  // Appends the lowest `bytes` bytes, least significant first, as WAV wants them: 16 in 4 bytes
  // becomes 10 00 00 00 in hex.
  const auto number = [&](std::size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
  };
  // The size counts everything after this field: 36 bytes of header and two per sample. Four
  // samples give 36 + 8 = 44.
  wav += "RIFF", number(36 + stereo.size() * 2, 4);
  wav += "WAVEfmt ", number(16, 4), number(1, 2), number(2, 2);
  // A frame is 2 sides of 2 bytes, hence 4 bytes a frame and 4 times the rate a second.
  number(kSampleRate, 4), number(kSampleRate * 4, 4), number(4, 2), number(16, 2);
  wav += "data", number(stereo.size() * 2, 4);
  // Expects samples from -1 to 1. The cast yields two's complement: -1 becomes -32767, stored as
  // 0x8001.
  for (const float sample : stereo) number(static_cast<std::uint16_t>(std::lround(sample * 32767)), 2);
  return wav;
}

// Runs the game until quit, a signal or the end of the input. The lock on the data folder comes
// before the game, and as a local it outlives it.
void Play(const HeadlessOptions& options, const std::string& audioFile) {
  FolderLock folder(options.dataFolder);
  if (!folder.IsHeld()) folder.HandOver("");
  Headless game(options);
  game.recording = !audioFile.empty();
  Harlune::StartGame();
  // A signal also ends the wait for a line, and so does a reader of the answers that has gone.
  for (std::string line;
       !Platform::Get().quitRequested && !QuitSignalled() && std::cout && std::getline(std::cin, line);) {
    // Links are looked at once a line, before the command, so one that comes during a wait is
    // handled with the next line.
    for (const std::string& link : folder.TakeLinks()) Platform::Get().addressOpened(link);
    try {
      // endl flushes, so a program that waits for the answer before it sends the next line does
      // not hang.
      std::cout << DumpJson(Run(game, line)) << std::endl;
    } catch (const std::exception& error) {
      // A failed command does not end the run, but what it did before the throw stays done.
      std::cout << DumpJson({{"ok", false}, {"error", error.what()}}) << std::endl;
    }
  }
  // The recording is written once, after the last command, not as it grows.
  if (game.recording) Write(audioFile, Wav(game.recorded));
}

}  // namespace

// The try covers the whole body, so bad options and failures in Play alike end in a message and
// exit code 1.
int main(int argc, char** argv) try {
  QuitOnSignals();
  HeadlessOptions options{.resourceFolder = ProgramFolder() + "/resources", .draws = true};
  std::string audioFile;
  for (int i = 1; i < argc; i += 2) {
    // Options come in pairs of name and value. A missing value reads as empty, which no option
    // below accepts, so it ends as a bad option.
    const std::string option = argv[i], value = i + 1 < argc ? argv[i + 1] : "";
    // Returns before the temporary folder is made.
    if (option == "--help") return std::cout << kUsage, 0;
    if (option == "--data-dir" && !value.empty()) {
      options.dataFolder = value;
    } else if (option == "--size" && ParseSize(value)) {
      // A size that does not parse falls through to the error at the end of the chain.
      options.size = *ParseSize(value);
    } else if (option == "--fps" && std::atoi(value.c_str()) > 0) {
      options.fps = std::atoi(value.c_str());
    } else if (option == "--seed" && !value.empty()) {
      options.seed = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (option == "--audio-out" && !value.empty()) {
      audioFile = value;
    } else {
      throw std::runtime_error("bad option " + option + "; see --help");
    }
  }
  // Without a folder of its own a run starts fresh and leaves nothing behind.
  std::string scratch = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
  // mkdtemp replaces the X's in place, so `scratch` then holds the real name.
  if (!mkdtemp(scratch.data())) throw std::runtime_error("cannot make a temporary folder");
  if (options.dataFolder.empty()) options.dataFolder = scratch;
  Play(options, audioFile);
  // By now Play has returned, so the game and the folder lock inside it are gone.
  std::filesystem::remove_all(scratch);
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << '\n';
  return 1;
}

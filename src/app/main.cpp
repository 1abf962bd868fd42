/*
 * Turns the command line into window options and runs the game in a window. Arguments are read in
 * one pass, then the folders are settled, then the window host gets StartGame to call. Problems
 * are thrown as exceptions from wherever they are found and end in one handler, which prints the
 * message and gives exit code 1.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "app/game.h"
#include "engine/host/platform.h"
#include "engine/host/window_host.h"
#include "engine/storage/files.h"

namespace {

constexpr const char* kUsage = R"(usage: purrloop [OPTION]... [LINK]

  --size WxH      the window's size, each side 64 to 8192; by default 9:16, as large as fits the desktop
  --data-dir DIR  where saves and settings are kept; by default $XDG_DATA_HOME/purrloop
  --help          show this text
  --version       show the version

LINK is a link to open the game with, such as purrloop://open?gift. While a copy of the game runs with
the same data folder, the link goes to that copy; without a link a second copy does not start.
)";

std::string DefaultDataFolder() {
  const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
  // A relative or empty XDG_DATA_HOME is passed over, since saves would then depend on the folder
  // the game was started from.
  if (data && data[0] == '/') return std::string(data) + "/purrloop";
  if (home && home[0]) return std::string(home) + "/.local/share/purrloop";
  throw std::runtime_error("there is no home folder to save in; use --data-dir");
}

std::string ResourceFolder() {
  const std::string built = engine::ProgramFolder() + "/resources";
  const std::string installed = engine::ProgramFolder() + "/" PURRLOOP_INSTALLED_RESOURCES;
  for (const std::string& folder : {built, installed}) {
    // The index file marks a usable folder. The one beside the program wins over the installed
    // one.
    if (engine::Files::Exists(folder + "/index")) return folder;
  }
  throw std::runtime_error("the game's resources are missing from " + built);
}

}  // namespace

int main(int argc, char** argv) try {
  engine::WindowOptions options{.title = "Purrloop", .icon = "UI/app_icon.png"};
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "--version") {
      fmt::print("{}", argument == "--help" ? kUsage : "Purrloop " PURRLOOP_VERSION "\n");
      // Returns at once, so arguments after this one are not checked.
      return 0;
    }
    if (argument == "--size") {
      options.size = engine::ParseSize(++i < argc ? argv[i] : "");
      if (!options.size) {
        throw std::runtime_error(fmt::format("--size takes a width and a height from {} to {} pixels, such as 540x960",
                                             engine::kSmallestSide, engine::kLargestSide));
      }
    } else if (argument == "--data-dir") {
      if (++i == argc || !argv[i][0]) throw std::runtime_error("--data-dir takes a folder");
      // Made absolute so that a later change of the working folder does not move the saves.
      options.dataFolder = std::filesystem::absolute(argv[i]);
    } else if (argument.starts_with('-') || !options.startAddress.empty()) {
      throw std::runtime_error("unknown option " + argument + "; see --help");
    } else if (!engine::IsAppLink(argument)) {
      throw std::runtime_error(fmt::format(
          "LINK must be a link such as purrloop://open?gift, of up to {} printable characters", engine::kMaxLinkBytes));
    } else {
      options.startAddress = argument;
    }
  }
  // Looked up only now, so that --data-dir works without a home folder.
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  options.resourceFolder = ResourceFolder();
  engine::RunInWindow(options, Harlune::StartGame);
} catch (const std::exception& error) {
  fmt::print(stderr, "purrloop: {}\n", error.what());
  return 1;
}

// Turns content/ into the game's built-in resources.

#include <fmt/core.h>

#include "art.h"
#include "effects.h"
#include "job.h"
#include "mixes.h"
#include "songs.h"
#include "stems.h"

namespace bake {
namespace {

// The bytes are both the job's input and the file's contents, so the file is written again just
// when they change.
Job CopyJob(const fs::path& source, const std::string& output, const std::string& bytes) {
  return {source, output, bytes, [=](const fs::path& resources) {
            WriteFile(resources / output, bytes);
            return Outputs{{output, Json::object()}};
          }};
}

void PlanJson(const fs::path& folder, std::vector<Job>& jobs) {
  ForEachSource(folder, ".json", [&](const fs::path& file) {
    // Parsing and dumping drops the layout, so reformatting a source does not make its job stale,
    // while malformed JSON stops the planning. Paths are relative to the folder given, so data and
    // rigs may not both hold a file of the same relative path: the keys would clash.
    jobs.push_back(CopyJob(file, file.lexically_relative(folder), Json::parse(ReadFile(file)).dump()));
  });
}

bool Bake(const fs::path& content, const fs::path& resources, const fs::path& font, const fs::path& ownSources) {
  std::vector<Job> jobs;
  // The slowest first, so that the threads end together.
  PlanStems(content / "music/stems", jobs);
  PlanMixes(content / "music/mixes", content / "music/stems", jobs);
  PlanSongs(content / "music/songs", jobs);
  PlanEffects(content / "music/effects", jobs);
  PlanArt(content / "art", jobs);
  PlanJson(content / "data", jobs);
  PlanJson(content / "rigs", jobs);
  jobs.push_back(CopyJob(font, "Fonts/Main.ttf", ReadFile(font)));
  // A change to this tool bakes everything again.
  std::string tool;
  // The files come in sorted order, so unchanged sources give the same hash.
  ForEachSource(ownSources, "", [&](const fs::path& file) { tool += ReadFile(file); });
  const std::string version = std::to_string(std::hash<std::string>()(tool));
  // Done after all the planning so that no job is missed. The keys stay as they are, and only the
  // inputs change.
  for (Job& job : jobs) job.input += version;
  return RunJobs(jobs, fs::absolute(resources));
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) try {
  if (argc != 5) throw std::runtime_error("usage: bake CONTENT_FOLDER RESOURCE_FOLDER FONT TOOL_SOURCE_FOLDER");
  // The status is 1 if even one job failed, though the others have been baked by then.
  return bake::Bake(argv[1], argv[2], argv[3], argv[4]) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}

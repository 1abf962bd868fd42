#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The files that a job wrote, relative to the resource folder, each with what the index says of it.
using Outputs = std::map<std::string, Json>;

struct Job {
  fs::path source;    // named when the job fails
  std::string key;    // the same from one bake to the next; usually its main output
  std::string input;  // everything that the result depends on: the job runs again when this changes
  std::function<Outputs(const fs::path& resources)> run;  // on any thread; throws when it fails
};

// Runs the jobs that are out of date, in parallel, removes what no job makes any more, and writes the index.
// False, after naming each source that failed.
bool RunJobs(const std::vector<Job>& jobs, const fs::path& resources);

// Calls `plan` for each file with that ending in and below the folder, in order. What it throws gets the file's name.
void ForEachSource(const fs::path& folder, const std::string& ending, const std::function<void(const fs::path&)>& plan);

// These throw when they fail.
std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, const std::string& bytes);
// Runs a program without a shell and gives what it printed, on both streams.
std::string RunProgram(const std::vector<std::string>& arguments);

}  // namespace bake

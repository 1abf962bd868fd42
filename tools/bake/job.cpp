/*
 * Runs the bake's jobs, skipping those already up to date, and holds the file and process helpers
 * that the planners use. RunJobs compares each job with its stamp from the last bake, shares the
 * stale ones among threads, saves the new stamps and lets WriteIndex clear out files that no stamp
 * names. A job that fails gets no stamp, so its earlier outputs are removed and it runs again next
 * time.
 */
#include "job.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace bake {
namespace {

// Kept beside the resources: what each job was last run on, and what it wrote.
fs::path StampsOf(const fs::path& resources) { return resources.string() + ".stamps"; }

// A job without a stamp arrives here as null. Outputs are only checked for being there, not for
// what they contain.
bool IsCurrent(const nlohmann::json& stamp, std::size_t fingerprint, const fs::path& resources) {
  if (!stamp.is_object() || stamp["input"] != fingerprint) return false;
  for (const auto& [file, facts] : stamp["outputs"].items()) {
    if (!fs::exists(resources / file)) return false;
  }
  return true;
}

void WriteIndex(const nlohmann::json& stamps, const fs::path& resources) {
  nlohmann::json index = nlohmann::json::object();
  for (const auto& stamp : stamps) index.update(stamp["outputs"]);
  // ForEachSource lists the files before its first call, so removing them does not disturb the
  // walk.
  ForEachSource(resources, "", [&](const fs::path& file) {
    if (!index.contains(file.lexically_relative(resources).string()) && file != resources / "index") fs::remove(file);
  });
  WriteFile(resources / "index", index.dump());
}

}  // namespace

bool RunJobs(const std::vector<Job>& jobs, const fs::path& resources) {
  // With exceptions turned off, a missing or damaged stamps file gives a value that is no object,
  // and everything is baked again.
  nlohmann::json old = nlohmann::json::parse(std::ifstream(StampsOf(resources)), nullptr, false);
  if (!old.is_object()) old = nlohmann::json::object();
  nlohmann::json stamps = nlohmann::json::object();
  std::set<std::string> keys;
  std::vector<const Job*> stale;
  for (const Job& job : jobs) {
    // Two jobs with one key would overwrite each other's stamp.
    if (!keys.insert(job.key).second)
      throw std::runtime_error(fmt::format("{}: {} is made twice", job.source.string(), job.key));
    if (IsCurrent(old[job.key], std::hash<std::string>()(job.input), resources)) {
      stamps[job.key] = old[job.key];
    } else {
      stale.push_back(&job);
    }
  }
  // An interrupted bake must not leave a half-written file looking current.
  WriteFile(StampsOf(resources), stamps.dump());

  std::mutex mutex;
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> ok = true;
  const auto work = [&] {
    // The atomic counter hands each index to one thread only, and a thread stops once it gets one
    // past the end.
    for (std::size_t i; (i = next++) < stale.size();) {
      const Job& job = *stale[i];
      try {
        const Outputs outputs = job.run(resources);
        // Taken after the run, so the lock guards the stamps without making the jobs wait for each
        // other.
        const std::scoped_lock lock(mutex);
        stamps[job.key] = {{"input", std::hash<std::string>()(job.input)}, {"outputs", nlohmann::json(Json(outputs))}};
      } catch (const std::exception& error) {
        // An exception that left the thread would end the whole program; caught here, it fails one
        // job and the others go on.
        fmt::print(stderr, "{}: {}: {}\n", job.source.string(), job.key, error.what());
        ok = false;
      }
    }
  };
  std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& thread : threads) thread = std::jthread(work);
  // Destroying a jthread joins it, so from here on the stamps can be read without the lock.
  threads.clear();

  WriteFile(StampsOf(resources), stamps.dump());
  WriteIndex(stamps, resources);
  if (!stale.empty()) fmt::print("Baked {} of {}\n", stale.size(), jobs.size());
  return ok;
}

void ForEachSource(const fs::path& folder, const std::string& ending,
                   const std::function<void(const fs::path&)>& plan) {
  if (!fs::exists(folder)) return;
  // The set sorts the paths, because a directory walk has no fixed order.
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(ending)) files.insert(entry.path());
  }
  for (const fs::path& file : files) {
    try {
      plan(file);
    } catch (const std::exception& error) {
      throw std::runtime_error(file.string() + ": " + error.what());
    }
  }
}

std::string ReadFile(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The flush comes before the test, so that a failure to write the buffered bytes is noticed too.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
    throw std::runtime_error("cannot write " + path.string());
}

std::string RunProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int ends[2];
  // Other threads start programs at the same time. Without O_CLOEXEC their children would inherit
  // this pipe's writing end, and the read below would wait for them as well.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, ends[1], STDERR_FILENO);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&streams);
  // The read below sees the end only when no writing end is left open, this process's own
  // included.
  close(ends[1]);
  std::string printed;
  char block[4096];
  // Reads everything before waiting: a child that fills the pipe would block, and never exit, if
  // nobody read.
  for (ssize_t count; (count = read(ends[0], block, sizeof block)) > 0;) printed.append(block, count);
  close(ends[0]);
  int status = 1;
  if (started) waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error(arguments[0] + (started ? " failed: " + printed : " is not installed"));
  return printed;
}

}  // namespace bake

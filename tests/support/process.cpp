/*
 * Runs a child process whose standard streams are files in a temporary folder, so its output can
 * be read at any time without a pipe filling up. The process id doubles as state: it goes to zero
 * once the child has been reaped, and the exit status stays behind for later calls. Waiting is
 * done by polling, which is what lets it give up after a limit and kill the child.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/storage/files.h"

namespace support {
namespace {

using namespace std::chrono_literals;

// Builds the null-terminated array that posix_spawn takes. It points into the strings themselves,
// so they must stay alive and unchanged while it is used.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + 120s; !condition(); std::this_thread::sleep_for(20ms)) {
    if (std::chrono::steady_clock::now() > end) return false;
  }
  return true;
}

Process::Process(std::vector<std::string> command, std::vector<std::string> environment, const std::string& input) {
  // The temporary stream closes at the end of this statement, so the input is on disk before the
  // child opens it.
  std::ofstream(m_folder / "in") << input;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (m_folder / "in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (m_folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (m_folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);
  // The display libraries keep memory until the process ends.
  environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
  // Also those that a shell's background job ignores.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&ending, signal);
  // An ignored signal stays ignored across exec, so these are put back to their defaults. The flag
  // below is what makes the set take effect.
  posix_spawnattr_setsigdefault(&attributes, &ending);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const int error = posix_spawnp(&m_id, command[0].c_str(), &files, &attributes, Pointers(command).data(),
                                 Pointers(environment).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  if (error) throw std::runtime_error("cannot start " + command[0]);
}

int Process::Wait() {
  if (!Eventually([this] { return HasEnded(); })) {
    kill(m_id, SIGKILL);
    // SIGKILL cannot be caught, so this blocking wait ends. It also records the signal in the
    // status, which gives the -1 below.
    waitpid(std::exchange(m_id, 0), &m_status, 0);
  }
  return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

int Process::Close() {
  // A child that has already ended keeps its own exit code.
  if (!HasEnded()) kill(m_id, SIGTERM);
  return Wait();
}

void Process::Send(int signal) const {
  // With an id of 0, kill would signal the caller's whole process group.
  if (m_id) kill(m_id, signal);
}

bool Process::HasEnded() {
  // With WNOHANG, waitpid returns 0 while the child runs. Clearing the id keeps later calls from
  // reaping or signalling a process that has since been given the same number.
  if (m_id && waitpid(m_id, &m_status, WNOHANG) == m_id) m_id = 0;
  return m_id == 0;
}

std::string Process::Out() const { return engine::Files::Read(m_folder / "out").value_or(""); }

std::string Process::Err() const { return engine::Files::Read(m_folder / "err").value_or(""); }

}  // namespace support

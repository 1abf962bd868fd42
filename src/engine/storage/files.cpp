/*
 * Reads and writes files so that a failed write leaves the old contents, and queues the data
 * folder's writes on a worker. DataFolder checks a name, waits for the queued jobs that may touch
 * that file, then hands the full path to Files. Background writes go through WriteThere, which
 * reports failures and posts the outcome to the main thread. Writer belongs to the app's state,
 * while the record of failures is shared by all threads under its mutex.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/host/dispatcher.h"
#include "engine/host/platform.h"
#include "engine/host/worker.h"
#include "engine/storage/loader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOutside = "the path leads outside the data folder";

struct Descriptor {
  // A failed open leaves a negative number, which callers must check. The mode 0644 matters only
  // when O_CREAT makes the file.
  Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  const int number;
};

// One write may take only a part: of 10 bytes it may take 4, and the loop then offers the other 6.
// An interrupted call is tried again. On false, errno still holds the cause.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Reads errno, so call it right after the failure, before another call can overwrite it.
std::string Reason() { return std::generic_category().message(errno); }

void MakeFolderOf(const std::string& path) {
  // Errors are ignored because opening the file afterwards fails too and gives the reason.
  std::error_code ignored;
  fs::create_directories(fs::absolute(path, ignored).parent_path(), ignored);
}

// Failed writes of the running app, from any thread.
struct Failures {
  std::mutex mutex;
  // Paths already logged, so that a write that keeps failing is logged once.
  std::set<std::string> told;
  std::optional<WriteFailure> first;
  std::map<std::string, std::string> setAside;  // full paths, of the file and of where it was kept
};

Failures& SharedFailures() {
  static Failures failures;
  return failures;
}

struct Writer {
  Writer() {
    // A new Writer forgets the failures of the app before it, but setAside stays for the life of
    // the process.
    Failures& failures = SharedFailures();
    const std::scoped_lock lock(failures.mutex);
    failures.told.clear();
    failures.first.reset();
  }
  std::shared_future<void> last, lastUnnamed;  // work that names no file may touch any
  std::map<std::string, std::shared_future<void>> lastByName;
  Worker worker;

  void Run(std::string_view name, std::function<void()> work) {
    last = worker.Run(std::move(work)).share();
    // Finished jobs need no waiting for; dropping them keeps the map small. One entry for a name
    // is enough, as jobs run in order and the latest ends last.
    std::erase_if(lastByName, [](const auto& entry) { return IsDone(entry.second); });
    (name.empty() ? lastUnnamed : lastByName[Key(name)]) = last;
  }
  // Waits for the work so far that may touch the file, which includes the files named after the ones that work names:
  // their temporary copies, their old lines.
  void WaitFor(std::string_view name) const {
    if (lastUnnamed.valid()) lastUnnamed.wait();
    const std::string key = Key(name);
    for (const auto& [written, job] : lastByName) {
      // A job for "save" holds up "save", "save.tmp" and "save.old", and also "save2", which costs
      // only time. A job for "save.old" does not hold up "save".
      if (key.starts_with(written)) job.wait();
    }
  }

 private:
  // One spelling for each file: "a//b" and "./a/b" are "a/b".
  static std::string Key(std::string_view name) { return fs::path(name).lexically_normal().generic_string(); }
  static bool IsDone(const std::shared_future<void>& job) {
    // A wait of zero seconds asks without blocking.
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
};

// Writes what `make` gives for the full path; none fails.
void WriteThere(std::string_view name, std::function<std::optional<std::string>(const std::string&)> make,
                DataFolder::WriteDone done, DataFolder::Keeps keeps) {
  // The path and the dispatcher are taken here, on the calling thread; the job itself runs on the
  // worker.
  DataFolder::RunInBackground(name, [path = DataFolder::PathOf(name), make = std::move(make), done = std::move(done),
                                     keeps, main = Dispatcher::Main()] {
    // Stands when there is no path: `done` then gets this reason, and nothing is reported or
    // written.
    std::optional<std::string> error = kOutside;
    if (path) {
      const auto bytes = make(*path);
      error = bytes ? Files::Write(*path, *bytes) : std::optional<std::string>("its new contents could not be made");
      if (error) DataFolder::ReportFailure(*path, *error, keeps);
    }
    if (done) main.Post([done, error] { done(error); });
  });
  // Without real time the write has ended before this returns, though `done` still goes through
  // the dispatcher.
  if (!Platform::Get().isRealTime) DataFolder::FinishWrites();
}

}  // namespace

std::optional<std::string> Files::Read(const std::string& path, std::size_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  // A caller can lower the limit but not raise it above kMaxBytes.
  if (error || size > std::min(maxBytes, kMaxBytes)) return std::nullopt;
  const Descriptor file(path, O_RDONLY);
  std::string bytes(size, '\0');
  // Fewer bytes than the size promised count as a failure. An empty file gives an empty string,
  // not none.
  if (file.number < 0 || read(file.number, bytes.data(), size) != static_cast<ssize_t>(size)) return std::nullopt;
  return bytes;
}

std::optional<std::string> Files::Write(const std::string& path, std::string_view bytes,
                                        const std::function<bool(WriteStep)>& proceed) {
  using enum WriteStep;
  // A refused step sets errno as a real input or output error would, so the code below reports it
  // the same way.
  const auto may = [&](WriteStep step) {
    if (!proceed || proceed(step)) return true;
    errno = EIO;
    return false;
  };
  MakeFolderOf(path);
  std::error_code ignored;
  const fs::path folder = fs::absolute(path, ignored).parent_path();
  const std::string temporary = path + ".tmp";
  // Made new, so that a link or a file planted under its name is replaced and never written through.
  if (may(Create) && (unlink(temporary.c_str()) == 0 || errno == ENOENT)) {
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    // The order matters: the bytes must reach the disk before the rename, or a crash could leave
    // the name on an incomplete file. The chain stops at the first step that fails, with the old
    // file untouched.
    if (file.number >= 0 && may(WriteStep::Write) && WriteAll(file.number, bytes) && may(Sync) &&
        fsync(file.number) == 0 && may(Rename) && rename(temporary.c_str(), path.c_str()) == 0) {
      // The new file is in place whether or not this works.
      if (may(SyncFolder)) fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).number);
      return std::nullopt;
    }
  }
  // Taken before unlink, which may change errno.
  const std::string reason = Reason();
  unlink(temporary.c_str());
  return reason;
}

std::optional<std::string> Files::Append(const std::string& path, std::string_view bytes) {
  MakeFolderOf(path);
  // Never through a link, nor into a pipe or a device, which could also hold up the open.
  const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
  // The size before writing is what a failure returns to: if 30 of 50 bytes went into a file of
  // 100, it is cut back to 100. Another writer's bytes would be cut as well, so one writer at a
  // time may append.
  struct stat before {};
  if (file.number < 0 || fstat(file.number, &before) != 0) return Reason();
  if (!S_ISREG(before.st_mode)) return "it is not a regular file";
  if (WriteAll(file.number, bytes)) return std::nullopt;
  const std::string reason = Reason();
  // Part of it may have gone in; what comes next must not be glued to that.
  if (ftruncate(file.number, before.st_size) != 0) return reason + ", and a part of it stays in the file";
  return reason;
}

bool Files::Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

void Files::Remove(const std::string& path) { unlink(path.c_str()); }

bool Files::IsDiskFull(std::string_view reason) {
  // Searches within the text, because Append may add words after the system's message. The message
  // must come from the same category that Reason uses.
  return reason.find(std::generic_category().message(ENOSPC)) != std::string_view::npos ||
         reason.find(std::generic_category().message(EDQUOT)) != std::string_view::npos;
}

bool Files::StaysInside(std::string_view relativePath) {
  // The length is given because the set itself holds a zero byte, which would otherwise end it. A
  // zero byte in a name would cut the path short once it is passed as a C string.
  if (relativePath.empty() || relativePath.find_first_of(std::string_view("\0\\", 2)) != std::string_view::npos)
    return false;
  const fs::path path(relativePath);
  // Compares whole parts: "a/../b" is refused even though it would stay inside, while "a..b"
  // passes.
  return path.is_relative() && std::ranges::count(path, "..") == 0;
}

namespace DataFolder {

const std::string& Path() { return Platform::Get().dataFolder; }

std::optional<std::string> PathOf(std::string_view name) {
  return Files::StaysInside(name) ? std::optional(Path() + "/" + std::string(name)) : std::nullopt;
}

std::optional<std::string> NameOf(std::string_view fullPath) {
  // The slash keeps out neighbours: with the folder "/data", "/data2/x" is no match. The folder's
  // own path with a slash leaves an empty name, which StaysInside refuses.
  if (!fullPath.starts_with(Path() + "/")) return std::nullopt;
  const std::string name(fullPath.substr(Path().size() + 1));
  return Files::StaysInside(name) ? std::optional(name) : std::nullopt;
}

std::optional<std::string> Read(std::string_view name, std::size_t maxBytes) {
  // Waits first, so that a write queued earlier is what gets read.
  AppState<Writer>().WaitFor(name);
  Loader::CountLoad(name);
  const auto path = PathOf(name);
  return path ? Files::Read(*path, maxBytes) : std::nullopt;
}

std::optional<std::string> Write(std::string_view name, std::string_view bytes) {
  AppState<Writer>().WaitFor(name);
  const auto path = PathOf(name);
  return path ? Files::Write(*path, bytes) : kOutside;
}

// With no name given, every later operation that waits for a file waits for this work too.
void RunInBackground(std::function<void()> work) { AppState<Writer>().Run({}, std::move(work)); }
void RunInBackground(std::string_view name, std::function<void()> work) {
  AppState<Writer>().Run(name, std::move(work));
}

void FinishWrites() {
  // The last job is enough to wait for, since jobs run in order.
  if (const auto& last = AppState<Writer>().last; last.valid()) last.wait();
}

void WriteInBackground(std::string_view name, std::string bytes, Keeps keeps, WriteDone done) {
  WriteThere(
      name, [bytes = std::move(bytes)](const std::string&) { return bytes; }, std::move(done), keeps);
}

void ChangeInBackground(std::string_view name, std::function<std::optional<std::string>(std::string_view)> change,
                        Keeps keeps, WriteDone done) {
  // The file is read inside the job, after the writes queued before it, so two changes in a row
  // build on each other.
  WriteThere(
      name, [change = std::move(change)](const std::string& path) { return change(Files::Read(path).value_or("")); },
      std::move(done), keeps);
}

void ReportFailure(const std::string& path, const std::string& reason, Keeps keeps) {
  Failures& failures = SharedFailures();
  const std::scoped_lock lock(failures.mutex);
  // Kept apart from the logging below: a path already logged can still become the first failure of
  // progress.
  if (!failures.first && keeps == Keeps::Progress) failures.first = {path, reason};
  if (failures.told.insert(path).second) Log::Critical(fmt::format("cannot save {}: {}", path, reason));
}

std::optional<WriteFailure> FirstFailure() {
  Failures& failures = SharedFailures();
  const std::scoped_lock lock(failures.mutex);
  return failures.first;
}

bool Exists(std::string_view name) {
  AppState<Writer>().WaitFor(name);
  const auto path = PathOf(name);
  return path && Files::Exists(*path);
}

void Remove(std::string_view name) {
  AppState<Writer>().WaitFor(name);
  if (const auto path = PathOf(name)) Files::Remove(*path);
}

bool SetAside(std::string_view name) {
  // Exists also waits for queued writes and refuses a name outside the folder, so PathOf below has
  // a value.
  if (!Exists(name)) return false;
  const std::string path = *PathOf(name);
  std::string aside = path + ".unreadable";
  // Tries "save.unreadable", then "save.unreadable2", "save.unreadable3" and so on, so that no
  // earlier copy is overwritten.
  for (int i = 2; Files::Exists(aside); ++i) aside = path + ".unreadable" + std::to_string(i);
  if (rename(path.c_str(), aside.c_str()) != 0) {
    const std::string reason = Reason();
    Log::Critical(fmt::format("{} cannot be read, nor be set aside", path));
    // Takes the failures' mutex itself, so it must not be called with that lock held.
    ReportFailure(path, reason, Keeps::Progress);
    return false;
  }
  Log::Critical(fmt::format("{} cannot be read, and is kept as {}", path, aside));
  Failures& failures = SharedFailures();
  const std::scoped_lock lock(failures.mutex);
  // emplace keeps an existing entry, so the first copy set aside stays the one on record.
  failures.setAside.emplace(path, aside);
  return true;
}

std::optional<std::string> SetAsideAs(std::string_view name) {
  const auto path = PathOf(name);
  Failures& failures = SharedFailures();
  const std::scoped_lock lock(failures.mutex);
  // Looks up the full path as spelled: "a//b" does not find what was set aside as "a/b".
  const auto found = path ? failures.setAside.find(*path) : failures.setAside.end();
  return found == failures.setAside.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace DataFolder
}  // namespace engine

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files by their full path. Usable on any thread.
namespace Files {

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

// The most that any file of ours may hold. A reader gives a smaller limit, fit for what its file holds.
inline constexpr std::size_t kMaxBytes = 256 << 20;

// None for a file larger than `maxBytes`.
std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = kMaxBytes);
// Makes the folders on the way. At any instant the disk holds the old file or the whole new one. A link at the path or
// at its "<path>.tmp" is replaced, never written through. Gives the reason of a failure, or none. `proceed` is asked
// before each step, so that tests can break one.
[[nodiscard]] std::optional<std::string> Write(const std::string& path, std::string_view bytes,
                                               const std::function<bool(WriteStep)>& proceed = nullptr);
// Adds the bytes at the end of the file, whole or not at all; refuses a link or anything but a file. Gives the reason
// of a failure, or none.
[[nodiscard]] std::optional<std::string> Append(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);
void Remove(const std::string& path);
// Whether the reason of a failed write is a full disk or a spent quota, which freeing space mends.
bool IsDiskFull(std::string_view reason);
// True for a relative path that cannot lead out of the folder it is joined to.
bool StaysInside(std::string_view relativePath);

}  // namespace Files

// A file of the player's that could not be written, by its full path.
struct WriteFailure {
  std::string path;
  std::string reason;
};

// The player's files, by paths relative to the data folder. A path that leads outside it names no file and cannot be
// written. Main thread only; every operation sees the writes that came before it, and waits for those of its file only.
namespace DataFolder {

const std::string& Path();
std::optional<std::string> PathOf(std::string_view name);
// The reverse of PathOf; none for a path outside the folder.
std::optional<std::string> NameOf(std::string_view fullPath);
std::optional<std::string> Read(std::string_view name, std::size_t maxBytes = Files::kMaxBytes);
[[nodiscard]] std::optional<std::string> Write(std::string_view name, std::string_view bytes);  // as Files::Write
// Runs disk work off the main thread, in order, and before the app ends.
void RunInBackground(std::function<void()> work);
// The same for work that touches no file but `name` and those named after it, such as "<name>.old": only what reads,
// writes or removes those waits for it.
void RunInBackground(std::string_view name, std::function<void()> work);
void FinishWrites();
// The reason of a failure, or none.
using WriteDone = std::function<void(const std::optional<std::string>& error)>;
// What a file holds: the player's progress and settings; a copy of something downloaded, which can be fetched again;
// or what the game can do without, such as a log or the developer panel's choices. Each write says which.
enum class Keeps { Progress, Download, Other };
// As Write, in the background. A failure is reported, and `done` learns on the main thread how it went.
void WriteInBackground(std::string_view name, std::string bytes, Keeps keeps, WriteDone done = nullptr);
// The same with bytes that `change` makes there from the file's, empty when it has none. It gives none to fail.
void ChangeInBackground(std::string_view name, std::function<std::optional<std::string>(std::string_view)> change,
                        Keeps keeps, WriteDone done = nullptr);
// Tells of a file that could not be written on standard error, once a file, and of the player's progress in
// FirstFailure. Any thread.
void ReportFailure(const std::string& path, const std::string& reason, Keeps keeps);
// The first failure of the player's progress reported since the app started.
std::optional<WriteFailure> FirstFailure();
bool Exists(std::string_view name);
void Remove(std::string_view name);
// Renames a file of the player's progress that cannot be read to "<name>.unreadable", numbered when that is taken,
// and says so. A file that stays in the way is reported as a failed write.
bool SetAside(std::string_view name);
// Where the first file of that name set aside since the program started is kept, as a full path; none if none was.
std::optional<std::string> SetAsideAs(std::string_view name);

}  // namespace DataFolder
}  // namespace engine

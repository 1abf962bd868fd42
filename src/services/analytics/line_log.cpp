#include "services/analytics/line_log.h"

#include <filesystem>

#include "engine/storage/files.h"

namespace services {

void AppendLine(const std::string& name, std::string line) {
  namespace fs = std::filesystem;
  using engine::DataFolder::ReportFailure;
  const auto path = engine::DataFolder::PathOf(name);
  if (!path || line.size() >= kLineLogBytes) return;
  engine::DataFolder::RunInBackground(name, [path = *path, line = std::move(line) + '\n'] {
    constexpr auto kOther = engine::DataFolder::Keeps::Other;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size + line.size() > kLineLogBytes) {
      fs::rename(path, path + ".old", error);
      // Something of another's stands at the old log's name: the older lines go, and the log goes on.
      if (error) {
        ReportFailure(path + ".old", error.message() + ", so the older lines are dropped", kOther);
        fs::remove(path, error);
      }
    }
    auto failure = engine::Files::Append(path, line);
    // A link is replaced, as every file of the game's is, never appended through.
    if (failure && fs::is_symlink(fs::symlink_status(path, error)) && fs::remove(path, error))
      failure = engine::Files::Append(path, line);
    if (failure) ReportFailure(path, *failure, kOther);
  });
}

}  // namespace services

#include "services/analytics/line_log.h"

#include <filesystem>

#include "engine/storage/files.h"

namespace services {

void AppendLine(const std::string& name, std::string line) {
  namespace fs = std::filesystem;
  const auto path = engine::DataFolder::PathOf(name);
  if (!path || line.size() >= kLineLogBytes) return;
  engine::DataFolder::RunInBackground(name, [path = *path, line = std::move(line) + '\n'] {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size + line.size() > kLineLogBytes) {
      fs::rename(path, path + ".old", error);
      if (error) return;
    }
    (void)engine::Files::Append(path, line);
  });
}

}  // namespace services

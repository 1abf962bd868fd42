#include "shell/popups/save_failure_notice.h"

#include <fmt/core.h>

#include "engine/host/platform.h"
#include "engine/storage/files.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune {
namespace {

constexpr std::size_t kLineLength = 32;  // characters that fit a line of the notice

// A path in lines that break after a slash, since the notice breaks lines only at spaces.
std::string InLines(const std::string& path) {
  std::string text, line;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find('/', start + 1), path.size());
    if (!line.empty() && line.size() + end - start > kLineLength) text += std::exchange(line, "") + "\n";
    line += path.substr(start, end - start);
    start = end;
  }
  return text + line;
}

}  // namespace

void SaveFailureNotice::OnUpdate() {
  if (*m_told) return;
  const auto failure = DataFolder::FirstFailure();
  if (!failure) return;
  m_told = true;
  UIPopUpManager::Instance().CreateNotificationPopUp(
      "Can't save", fmt::format("Progress can't be saved in\n{}\n({}).\nPlay on, but it won't be kept.",
                                InLines(Platform::Get().dataFolder), failure->reason));
}

}  // namespace Harlune

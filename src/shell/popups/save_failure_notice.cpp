#include "shell/popups/save_failure_notice.h"

#include <fmt/core.h>

#include "core/game_data_file_path.h"
#include "engine/host/platform.h"
#include "engine/storage/files.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune {
namespace {

constexpr std::size_t kLineLength = 32;  // characters that fit a line of the notice

// UTF-8 texts by their characters.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }
std::size_t Characters(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }
std::string_view First(std::string_view text, std::size_t characters) {
  std::size_t end = 0;
  for (; end < text.size(); ++end) {
    if (StartsCharacter(text[end]) && characters-- == 0) break;
  }
  return text.substr(0, end);
}
std::string_view Last(std::string_view text, std::size_t characters) {
  std::size_t start = text.size();
  while (start > 0 && characters > 0) characters -= StartsCharacter(text[--start]);
  return text.substr(start);
}

// A path on two lines at most, broken after a slash. The middle of a longer one gives way to an ellipsis, so that the
// notice keeps the size of its text.
std::string InLines(std::string_view path) {
  if (Characters(path) <= kLineLength) return std::string(path);
  for (std::size_t slash = path.find('/', 1); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
    const std::string_view head = path.substr(0, slash), tail = path.substr(slash);
    if (Characters(head) > kLineLength) break;
    if (Characters(tail) <= kLineLength) return fmt::format("{}\n{}", head, tail);
  }
  std::string_view tail = Last(path, kLineLength);
  if (const std::size_t slash = tail.find('/'); slash != std::string_view::npos && slash > 0) tail.remove_prefix(slash);
  return fmt::format("{}\u2026\n{}", First(path, kLineLength - 1), tail);
}

}  // namespace

void SaveFailureNotice::OnUpdate() {
  UIPopUpManager& popUps = UIPopUpManager::Instance();
  if (!*m_toldOfDamage && !popUps.IsAnyPopupActive()) {
    if (const auto kept = DataFolder::SetAsideAs(GameDataFilePath::USER_DATA)) {
      m_toldOfDamage = true;
      return popUps.CreateNotificationPopUp(
          "Progress damaged",
          fmt::format("Some or all of your saved\nprogress couldn't be read.\nThe old file is kept as\n{}",
                      InLines(*kept)));
    }
  }
  if (*m_told || popUps.IsAnyPopupActive()) return;  // one notice at a time
  const auto failure = DataFolder::FirstFailure();
  if (!failure) return;
  m_told = true;
  popUps.CreateNotificationPopUp("Can't save",
                                 fmt::format("Progress can't be saved in\n{}\n({}).\nPlay on, but it won't be kept.",
                                             InLines(Platform::Get().dataFolder), failure->reason));
}

}  // namespace Harlune

#pragma once

#include <string>

namespace services {

inline constexpr std::size_t kLineLogBytes = 256 << 10;

// Appends a line to a file in the data folder, in the background. A file that would grow beyond kLineLogBytes first
// replaces "<name>.old", or is emptied when that can't be replaced. A line that cannot be written whole is lost whole,
// and said once a file on standard error.
void AppendLine(const std::string& name, std::string line);

}  // namespace services

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Harlune {

// The chart at a resource path, whether it ships encrypted or plain. Empty when there is none.
std::string LoadBuiltInChart(const std::string& path);

// A downloaded chart in the data folder, whether it was stored encrypted or plain. None when there is no such file.
std::optional<std::string> ReadDownloadedChart(const std::string& name);

// Whether a downloaded text is a chart at all, with events and of a size that one can have. The mode judges whether
// it plays.
bool IsChartRecord(std::string_view text);

}  // namespace Harlune

#pragma once

#include <string>

namespace support {

// Lays the JSON object `changes` over a data asset, for as long as the app runs.
void ChangeAsset(const std::string& path, const std::string& changes);

}  // namespace support

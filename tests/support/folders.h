#pragma once

#include <string>

namespace support {

std::string ResourceFolder();
std::string BuildFolder();
std::string SourceFolder();

// A fresh folder that is removed with this object.
struct TempFolder {
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  std::string operator/(const std::string& name) const { return path + "/" + name; }

  std::string path;
};

}  // namespace support

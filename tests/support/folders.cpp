/*
 * Gives tests the folders set at build time and temporary ones of their own.
 */
#include "support/folders.h"

#include <cstdlib>
#include <filesystem>

namespace support {

std::string ResourceFolder() { return RESOURCE_FOLDER; }
std::string BuildFolder() { return BUILD_FOLDER; }
std::string SourceFolder() { return SOURCE_FOLDER; }

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "purrloop-test-XXXXXX") {
  // mkdtemp replaces the six X's inside the string itself, so path then holds the real name.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace support

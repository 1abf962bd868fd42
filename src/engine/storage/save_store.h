#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace engine {

// Encrypted files of named texts in the data folder (AES-256-GCM). Names are those of DataFolder.
class SaveStore {
 public:
  // Derives the key, which takes a moment: keep the store.
  explicit SaveStore(std::string_view password);

  // None when the file is missing, damaged, larger than `maxBytes`, written with another password, or lacks the key.
  std::optional<std::string> Load(std::string_view file, const std::string& key,
                                  std::size_t maxBytes = Files::kMaxBytes) const;
  // Keeps the file's other values. Gives the reason of a failure, which leaves the old file, or none.
  [[nodiscard]] std::optional<std::string> Save(std::string_view file, const std::string& key,
                                                const std::string& value) const;
  // The same off the main thread, as DataFolder::ChangeInBackground. `done` learns on the main thread if it worked.
  void SaveInBackground(std::string_view file, std::string key, std::string value, DataFolder::Keeps keeps,
                        std::function<void(bool)> done = nullptr) const;
  // What saving does to a file's bytes, for DataFolder::ChangeInBackground.
  std::function<std::optional<std::string>(std::string_view)> Change(std::string key, std::string value) const;

  // The same on a file's bytes, wherever they come from.
  std::optional<std::string> ValueIn(std::string_view bytes, const std::string& key) const;
  std::string WithValue(std::string_view bytes, const std::string& key, const std::string& value) const;

 private:
  std::optional<std::string> Decrypt(std::string_view bytes) const;
  std::string Encrypt(std::string_view plain) const;

  std::array<unsigned char, 32> m_key{};
};

}  // namespace engine

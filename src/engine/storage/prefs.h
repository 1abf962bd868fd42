#pragma once

#include <string>

// The stored settings: integers and texts by key. Changes are written in the background at the end of their frame.
namespace engine::Prefs {

int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetString(const std::string& key, const std::string& value);
bool Has(const std::string& key);
void Remove(const std::string& key);
// With `retry`, also what an earlier write failed to store.
void SaveChanges(bool retry = false);

}  // namespace engine::Prefs

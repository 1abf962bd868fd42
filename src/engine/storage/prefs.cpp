/*
 * Keeps the settings as one JSON object in memory, read from the file as the state is built.
 * Setters change that object and raise a flag; SaveChanges lowers it and hands the whole object,
 * already turned into text, to a background task.
 */
#include "engine/storage/prefs.h"

#include <atomic>

#include "engine/base/app_state.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"

namespace engine::Prefs {
namespace {

constexpr const char* kFile = "settings.json";
constexpr std::size_t kMaxBytes = 1 << 20;  // a few keys per song and per event

struct State {
  State() : values(ParseJson(DataFolder::Read(kFile, kMaxBytes).value_or(""))) {
    if (values.is_object()) return;
    DataFolder::SetAside(kFile);
    values = Json::object();
  }
  Json values;
  bool changed = false;
  // Shared with the background write, which sets it from its own task and may outlive this state.
  std::shared_ptr<std::atomic<bool>> failed = std::make_shared<std::atomic<bool>>(false);
};

template <class T>
T Get(const std::string& key, T value) {
  const Json& values = AppState<State>().values;
  if (const auto stored = values.find(key); stored != values.end()) ReadValue(*stored, value);
  return value;
}

void Set(const std::string& key, const Json& value) {
  State& state = AppState<State>();
  // Compares the value that was there with the new one, so storing an equal value causes no write.
  // A new key starts as null, which differs from any integer or text.
  state.changed |= std::exchange(state.values[key], value) != value;
}

}  // namespace

int GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
void SetInt(const std::string& key, int value) { Set(key, value); }
std::string GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool Has(const std::string& key) { return AppState<State>().values.contains(key); }
void Remove(const std::string& key) { AppState<State>().changed |= AppState<State>().values.erase(key) > 0; }

void SaveChanges(bool retry) {
  State& state = AppState<State>();
  // The flag is cleared whatever `retry` says. After a failed write it stays clear and `failed`
  // alone remembers, so a call without `retry` does nothing until a setting changes.
  if (!std::exchange(state.changed, false) && !(retry && *state.failed)) return;
  DataFolder::RunInBackground(
      kFile, [path = *DataFolder::PathOf(kFile), text = DumpJson(state.values), failed = state.failed] {
        const auto error = Files::Write(path, text);
        *failed = error.has_value();
        if (error) DataFolder::ReportFailure(path, *error, DataFolder::Keeps::Progress);
      });
}

}  // namespace engine::Prefs

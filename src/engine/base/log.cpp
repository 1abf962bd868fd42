/*
 * Writes messages to standard error while the log is on and keeps the latest errors either way.
 * Both the switch and the list are per app, so a new app starts with the log on and no errors.
 */
#include "engine/base/log.h"

#include <fmt/core.h>

#include <cstdio>

#include "engine/base/app_state.h"

namespace engine::Log {
namespace {

constexpr std::size_t kKeptErrors = 100;
AppValue<bool> g_enabled{true};
AppValue<std::vector<std::string>> g_errors;

void Write(std::string_view level, std::string_view message) {
  if (g_enabled) std::fputs(fmt::format("{}{}\n", level, message).c_str(), stderr);
}

}  // namespace

void Info(std::string_view message) { Write("", message); }
void Warning(std::string_view message) { Write("warning: ", message); }

void Error(std::string_view message) {
  // At 100 kept errors the oldest makes room for the new one.
  if (g_errors->size() == kKeptErrors) g_errors->erase(g_errors->begin());
  g_errors->emplace_back(message);
  Write("error: ", message);
}

// Touches neither the switch nor the list, which belong to the main thread.
void Critical(std::string_view message) {
  std::fputs(fmt::format("error: {}\n", message).c_str(), stderr);  // one call, so that lines never mix
}

void SetEnabled(bool enabled) { g_enabled = enabled; }
bool IsEnabled() { return g_enabled; }
const std::vector<std::string>& Errors() { return g_errors; }

}  // namespace engine::Log

#pragma once

#include <string>
#include <string_view>
#include <vector>

// The message log, written to the standard error stream. Main thread only, but for Critical.
namespace engine::Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// For a fault that costs the player something, such as progress that cannot be saved. Written while the log is off
// too, from any thread.
void Critical(std::string_view message);

void SetEnabled(bool enabled);
bool IsEnabled();
// The latest errors of the running app. They are kept while the log is off too.
const std::vector<std::string>& Errors();

}  // namespace engine::Log

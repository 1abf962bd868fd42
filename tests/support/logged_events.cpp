/*
 * Reads the JSON lines that the local services write and answers questions about them. Lines loads
 * a sink's whole log anew on each call, LoggedEvents filters it by prefix, and the names, lines,
 * counts and last event are all built on that. User properties lie in the analytics log too, as
 * lines of another shape.
 */
#include "support/logged_events.h"

#include <sstream>

#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "services/analytics/local_analytics.h"
#include "services/analytics/local_attribution.h"

namespace support {
namespace {

using engine::Json;

// Not through DataFolder::Read, which would count as a load of the game's.
std::vector<Json> Lines(Sink sink) {
  // Writes still waiting in the background would be missing from the text read below.
  engine::DataFolder::FinishWrites();
  const std::string path =
      engine::DataFolder::Path() + "/" +
      (sink == Sink::Analytics ? services::LocalAnalytics::kFile : services::LocalAttribution::kFile);
  // The .old file goes first to keep the lines oldest first; a file that cannot be read counts as
  // empty.
  std::istringstream text(engine::Files::Read(path + ".old").value_or("") + engine::Files::Read(path).value_or(""));
  std::vector<Json> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(Json::parse(line));
  return lines;
}

}  // namespace

std::string LoggedEvent::operator[](const std::string& parameter) const {
  const Json value = Json::parse(parameters).at(parameter);
  // dump would put quotes around a text: "phase_1" has to come back without them.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::vector<LoggedEvent> LoggedEvents(const std::string& prefix, Sink sink) {
  std::vector<LoggedEvent> events;
  for (const Json& line : Lines(sink)) {
    if (!line.contains("event")) continue;
    const auto name = line["event"].get<std::string>();
    if (name.starts_with(prefix)) events.push_back({name, line["parameters"].dump()});
  }
  return events;
}

std::vector<std::string> LoggedNames(const std::string& prefix, Sink sink) {
  std::vector<std::string> names;
  for (const LoggedEvent& event : LoggedEvents(prefix, sink)) names.push_back(event.name);
  return names;
}

std::vector<std::string> LoggedLines(const std::string& prefix, Sink sink) {
  std::vector<std::string> lines;
  for (const LoggedEvent& event : LoggedEvents(prefix, sink)) lines.push_back(event.name + " " + event.parameters);
  return lines;
}

int CountLogged(const std::string& name, Sink sink) {
  // The prefix also lets longer names through: asked for "win", the list may hold "win_2", which
  // the exact count passes over.
  return static_cast<int>(std::ranges::count(LoggedNames(name, sink), name));
}

LoggedEvent LastLogged(const std::string& name, Sink sink) {
  const std::vector<LoggedEvent> events = LoggedEvents(name, sink);
  // Searching from the back finds the latest event of that name first.
  const auto last = std::ranges::find(events.rbegin(), events.rend(), name, &LoggedEvent::name);
  if (last == events.rend()) throw std::runtime_error(name + " was not logged");
  return *last;
}

std::string UserProperty(const std::string& name) {
  std::string value;
  for (const Json& line : Lines(Sink::Analytics)) {
    // No early exit, so a later line replaces the value of an earlier one.
    if (line.value("property", "") == name) value = line["value"].get<std::string>();
  }
  return value;
}

}  // namespace support

#pragma once

#include <string>
#include <vector>

// What the local analytics and attribution services have written to the running app's data folder, oldest first.
namespace support {

enum class Sink { Analytics, Attribution };

struct LoggedEvent {
  std::string name;
  std::string parameters;  // a JSON object, such as {"id":"phase_1"}

  // A text as it is, a number as JSON writes it. Throws when the event has no such parameter.
  std::string operator[](const std::string& parameter) const;
};

// Those whose name starts with `prefix`.
std::vector<LoggedEvent> LoggedEvents(const std::string& prefix = "", Sink sink = Sink::Analytics);
std::vector<std::string> LoggedNames(const std::string& prefix = "", Sink sink = Sink::Analytics);
// Name, a space and the parameters.
std::vector<std::string> LoggedLines(const std::string& prefix = "", Sink sink = Sink::Analytics);
// Of exactly that name. LastLogged throws when there is none.
int CountLogged(const std::string& name, Sink sink = Sink::Analytics);
LoggedEvent LastLogged(const std::string& name, Sink sink = Sink::Analytics);
// The latest value; empty when it was never set.
std::string UserProperty(const std::string& name);

}  // namespace support

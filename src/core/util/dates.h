#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The device's local time. It is stored as "2030-06-15 12:00:00", whatever the locale.
namespace Harlune::Dates {

using Moment = std::chrono::local_seconds;

Moment Now();
std::string NowText();
std::string ToText(Moment moment);
std::optional<Moment> Parse(std::string_view text);
// `form` holds yyyy, MM and dd, and may hold HH, mm and ss; its other characters must match exactly.
std::optional<Moment> Parse(std::string_view text, std::string_view form);
// Full periods of 24 hours until now.
int WholeDaysSince(Moment moment);
// Whether the calendar has reached a later date than the moment's.
bool IsBeforeToday(Moment moment);

}  // namespace Harlune::Dates

/*
 * Converts between local time and its text form, and compares moments with the platform's clock.
 * Parsing checks every character against the form first, then picks out the fields by their
 * position in it, and checks their ranges last.
 */
#include "core/util/dates.h"

#include <fmt/core.h>

#include "core/util/strings.h"
#include "engine/host/platform.h"

namespace Harlune::Dates {

using namespace std::chrono;

Moment Now() { return engine::Platform::Get().Now(); }

std::string NowText() { return ToText(Now()); }

std::string ToText(Moment moment) {
  // floor rounds towards the past, so a moment before 1970 also gets the midnight before it and a
  // time of day that is not negative.
  const local_days midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const hh_mm_ss time(moment - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

std::optional<Moment> Parse(std::string_view text) { return Parse(text, "yyyy-MM-dd HH:mm:ss"); }

std::optional<Moment> Parse(std::string_view text, std::string_view form) {
  if (text.size() != form.size()) return std::nullopt;
  for (std::size_t i = 0; i < form.size(); ++i) {
    const bool wantsDigit = std::string_view("yMdHms").find(form[i]) != std::string_view::npos;
    if (wantsDigit ? text[i] < '0' || text[i] > '9' : text[i] != form[i]) return std::nullopt;
  }
  // A token missing from the form counts as 0, so "MM/dd/yyyy" gives midnight.
  const auto field = [&](std::string_view token) {
    const std::size_t at = form.find(token);
    return at == std::string_view::npos ? 0 : ParseInt(text.substr(at, token.size())).value_or(0);
  };
  const year_month_day date = year(field("yyyy")) / field("MM") / field("dd");
  if (!date.ok() || field("HH") > 23 || field("mm") > 59 || field("ss") > 59) return std::nullopt;
  return local_days(date) + hours(field("HH")) + minutes(field("mm")) + seconds(field("ss"));
}

// At 00:01, yesterday's 23:59 is 0 whole days ago, yet IsBeforeToday is already true for it.
int WholeDaysSince(Moment moment) { return static_cast<int>(duration_cast<days>(Now() - moment).count()); }

bool IsBeforeToday(Moment moment) { return floor<days>(moment) < floor<days>(Now()); }

}  // namespace Harlune::Dates

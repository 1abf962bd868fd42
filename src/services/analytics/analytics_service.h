/*
 * The interface for logging events and user properties, whatever service is behind it. An event is
 * a name with a list of parameters, each of them text, a whole number or a fraction.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace services {

struct EventParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  // The type held counts too: a whole 1 and a double 1.0 are not equal.
  bool operator==(const EventParameter&) const = default;
};
using EventParameters = std::vector<EventParameter>;

// Main thread only.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // `done` runs later, on the main thread.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

AnalyticsService& GetAnalytics();

}  // namespace services

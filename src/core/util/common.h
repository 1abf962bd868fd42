/*
 * Builds message texts with fmt and hands them to the engine's log, or throws them in an
 * AssertionError. Functions that take a format finish the text through Format before they pass it
 * on, so braces inside a finished message are not parsed again.
 */
#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/object.h"

// Logging and assertions. Format texts use numbered placeholders: "{0} of {1}".
namespace Harlune::Common {

struct AssertionError : std::logic_error {
  using std::logic_error::logic_error;
};

// A message that stands alone is taken as it is, braces and all.
template <class Message, class... Args>
std::string Format(const Message& message, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return fmt::format("{}", message);
  } else {
    // Format("{0} of {1}", 2, 5) gives "2 of 5". The text is checked only at run time, and a
    // malformed one throws fmt::format_error.
    return fmt::format(fmt::runtime(message), args...);
  }
}

template <class... Message>
void Log(const Message&... message) {
  engine::Log::Info(Format(message...));
}

template <class... Message>
void LogTag(std::string_view logTag, const Message&... message) {
  Log("{0} {1}", logTag, Format(message...));
}

template <class Message>
void LogWarning(const Message& message) {
  engine::Log::Warning(Format(message));
}

template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... args) {
  LogWarning(Format(format, args...));
}

template <class Message>
void LogWarning(const Message& message, const engine::Object& context) {
  LogWarningFormat("{0} ({1})", message, context.Path());
}

// The object comes first here and last in the overload above, which adds its path to the text.
template <class... Args>
void LogWarning(const engine::Object& context, std::string_view format, const Args&... args) {
  LogWarning(Format(format, args...), context);
}

// Takes whatever LogWarning takes, and warns when the condition is false.
template <class... Args>
void Warning(bool condition, const Args&... args) {
  if (!condition) LogWarning(args...);
}

template <class Message>
void LogError(const Message& message) {
  engine::Log::Error(Format(message));
}

template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... args) {
  LogError(Format(format, args...));
}

template <class... Message>
void LogErrorTag(std::string_view logTag, const Message&... message) {
  LogErrorFormat("{0} {1}", logTag, Format(message...));
}

// The caller evaluates the arguments even when the condition holds, but the text is formatted only
// on failure.
template <class... Args>
void Assert(bool condition, std::string_view format = "", const Args&... args) {
  if (!condition) throw AssertionError(Format(format, args...));
}

}  // namespace Harlune::Common

/*
 * Fills the developer panel by visiting the fields of two live records and giving those of a known
 * type a control. The controls write straight into the fields as they change, and closing the
 * panel saves the debug record.
 */
#include "shell/developer/gm_manager.h"

#include <fmt/core.h>

#include <charconv>

#include "core/game_manager.h"
#include "core/hl_game_config.h"

namespace Harlune {
namespace {

void Store(const std::string& text, std::string& field) { field = text; }

// Leaves the field as it is unless the whole text is a number that fits.
template <class Number>
void Store(const std::string& text, Number& field) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // For an int, "12" is stored, while "12a" stops before the end and is dropped. from_chars also
  // reads "inf" and "nan" into a float, which isfinite keeps out.
  if (error == std::errc() && stop == end && std::isfinite(value)) field = value;
}

}  // namespace

template <class T>
void GMManager::AddRow(const std::string& name, T& field) {
  if constexpr (std::is_same_v<T, bool>) {
    Toggle& toggle = m_toggle(name);
    toggle.SetOn(field);
    toggle.changed.Connect(*this, [&field](bool on) { field = on; });
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
    TextField& input = m_inputField(name);
    input.integersOnly = std::is_same_v<T, int>;
    // The value is set before the handler is connected, so filling the row does not write to the
    // field.
    input.SetValue(fmt::format("{}", field));
    input.changed.Connect(*this, [&field](const std::string& text) { Store(text, field); });
  }
}

void GMManager::OnCreate() {
  // The shared pointer keeps the record alive for the rows' handlers, which hold references to its
  // fields.
  m_remoteConfigData = GameManager::Instance().SharedRemoteConfigData();
  const auto addRow = [this](std::string_view name, auto& field) { AddRow(std::string(name), field); };
  m_lable("Debug Config");
  HLGameConfig::Instance().DebugConfig.VisitFields(addRow);
  m_lable("Remote Config");
  m_remoteConfigData->VisitFields(addRow);
}

void GMManager::ClosePopUp(bool hasSound, bool /*closeByButtonBack*/) {
  UIPopUp::ClosePopUp(hasSound, false);
  HLGameConfig::Instance().SaveDebugConfig();
}

}  // namespace Harlune

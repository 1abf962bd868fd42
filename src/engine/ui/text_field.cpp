/*
 * Feeds the frame's typed characters into a copy of the value while the field is being edited,
 * then redraws the label. SetValue alone writes the stored value and ignores an equal one, so
 * changed fires only for a real difference.
 */
#include "engine/ui/text_field.h"

namespace engine {
namespace {
constexpr std::size_t kMaxBytes = 1000;
}

void TextField::SetValue(const std::string& value) {
  if (value == m_value) return;
  m_value = value;
  Show();
  changed(m_value);
}

void TextField::OnRelease(const Touch&, bool clicked) { m_editing = m_editing || clicked; }

void TextField::OnUpdate() {
  if (Input::PointerWentDown()) m_editing = false;
  if (m_editing) Type(Input::TypedText());
  Show();
}

void TextField::Type(const std::string& typed) {
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::string value = m_value;
  // Judged once for the whole batch, so the limit never cuts a character in two.
  const bool hasRoom = value.size() < kMaxBytes;
  for (const char key : typed) {
    if (key == '\n') {
      m_editing = false;
    } else if (key == '\b') {
      while (value.size() > 1 && continuesCharacter(value.back())) value.pop_back();
      // The loop took the continuation bytes; this takes the first byte, so é (C3 A9) goes as a
      // whole.
      if (!value.empty()) value.pop_back();
    } else if (hasRoom && (!integersOnly || (key >= '0' && key <= '9') || (key == '-' && value.empty()))) {
      value += key;
    }
  }
  SetValue(value);
}

void TextField::Show() {
  m_label.text = m_editing ? m_value + "|" : m_value;
  if (m_placeholder) m_placeholder->SetActive(m_label.text.empty());
}

}  // namespace engine

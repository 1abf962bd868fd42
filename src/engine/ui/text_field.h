#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace engine {

// One editable text. A click gives it the keyboard until the return key or a touch elsewhere.
class TextField : public Widget {
 public:
  // The placeholder, if any, shows while the field is empty and not being edited.
  explicit TextField(Text& label, Object* placeholder = nullptr) : m_label(label), m_placeholder(placeholder) {}

  const std::string& Value() const { return m_value; }
  void SetValue(const std::string& value);
  void OnRelease(const Touch&, bool clicked) override;

  bool integersOnly = false;
  Signal<const std::string&> changed;

 private:
  void OnUpdate() override;
  void OnDisable() override { m_editing = false; }
  void Type(const std::string& typed);
  void Show();

  Text& m_label;
  Object* m_placeholder;
  std::string m_value;
  bool m_editing = false;
};

}  // namespace engine

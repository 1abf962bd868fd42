#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune {

// Opens the developer panel. Outside debug mode it hides its object.
class UIButtonGMTool : public Component {
 public:
  explicit UIButtonGMTool(Template panel) : m_prefabGMTool(std::move(panel)) {}

  void OnButtonGMTool();

 private:
  void OnEnable() override;

  Template m_prefabGMTool;
};

}  // namespace Harlune

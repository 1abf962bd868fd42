/*
 * Ties a button, an icon and a selected mark together as one entry of the theme picker, which
 * passes its theme's id to a callback when it is clicked.
 */
#pragma once

#include "core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Harlune::Pawkeys {

// One theme in the picker.
class UIButtonThemesInGame : public Component {
 public:
  UIButtonThemesInGame(Button& button, Image& icon, Object& selectedMark)
      : m_button(button), m_imgIcon(icon), m_objSelected(selectedMark) {}

  void SetupClickAction(std::function<void(int)> onClick, int id) {
    m_themeID = id;
    // The handler reads m_themeID when the click comes, not when it is set up.
    m_button.OnClick(*this, [this, onClick = std::move(onClick)] { onClick(m_themeID); });
  }
  void Setup(SpriteRef sprIcon, bool isSelected) {
    m_imgIcon.sprite = std::move(sprIcon);
    SetupStatus(isSelected);
  }
  void SetupStatus(bool isSelected) { m_objSelected.SetActive(isSelected); }

 private:
  Button& m_button;
  Image& m_imgIcon;
  Object& m_objSelected;
  int m_themeID = 0;
};

}  // namespace Harlune::Pawkeys

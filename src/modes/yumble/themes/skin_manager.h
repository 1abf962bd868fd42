/*
 * Keeps the table of skins and a copy of the chosen one, which stays blank until SetSkin and is
 * the first skin for an unknown id.
 */
#pragma once

#include "engine/scene/component.h"
#include "modes/yumble/themes/yb_skin.h"

namespace Harlune::Yumble {

class SkinManager : public Component {
 public:
  explicit SkinManager(YB_SkinData skinData) : m_skinData(std::move(skinData)) {}

  void SetSkin(const std::string& skinID) { m_currentSkin = m_skinData.GetSkinByID(skinID); }
  const YB_Skin& CurrentSkin() const { return m_currentSkin; }

 private:
  YB_SkinData m_skinData;
  YB_Skin m_currentSkin;
};

}  // namespace Harlune::Yumble

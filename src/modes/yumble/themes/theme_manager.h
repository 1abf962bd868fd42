/*
 * Holds the theme table, the theme on show with its loaded art, and the live bite effect.
 * ViewTheme sets the record and the art together, so CurrentTheme and CurrentAsset describe the
 * same theme; both are blank before its first call.
 */
#pragma once

#include "modes/yumble/themes/ui_background.h"
#include "modes/yumble/themes/yb_theme.h"

namespace Harlune::Yumble {

// Dresses the scene in a theme.
class ThemeManager : public Component {
 public:
  ThemeManager(YB_ThemeData themeData, Object& takeNoteParent, UI_Background& bg)
      : m_themeData(std::move(themeData)), m_takeNoteParent(takeNoteParent), m_bg(bg) {}

  int TotalTheme() const { return m_themeData.TotalTheme(); }
  void ViewTheme(int themeId);
  // Replaces the effect that plays where a tile is eaten.
  void SpawnTakeNote(const Template& effect);
  const YB_Theme& CurrentTheme() const { return m_currentTheme; }
  const YB_ThemeAsset& CurrentAsset() const { return m_currentAsset; }

  static YB_ThemeAsset GetThemeAsset(const YB_Theme& theme);
  static SpriteRef GetBG(const std::string& themeName);
  static SpriteRef GetBotEffect(const std::string& themeName);
  static SpriteRef GetTile(const std::string& themeName);
  static SpriteRef GetTileDrop(const std::string& themeName);
  static SpriteRef GetTileLong(const std::string& themeName);
  static SpriteRef GetTileLongDrop(const std::string& themeName);
  static Template GetTakeNoteFx(const std::string& themeName);

 private:
  YB_ThemeData m_themeData;
  // Held by reference, like the background, so both must outlive this component.
  Object& m_takeNoteParent;
  UI_Background& m_bg;
  // The id as asked for, not clamped: with three themes, 3 and 4 both show the last one yet count
  // as different.
  int m_currentThemeId = -1;
  YB_Theme m_currentTheme;
  YB_ThemeAsset m_currentAsset;
  Handle<Object> m_currentTakeNote;
};

}  // namespace Harlune::Yumble

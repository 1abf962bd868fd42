/*
 * Turns a theme id into loaded art and puts it into the scene. ViewTheme looks up the record,
 * loads the art by the theme's name, then hands the results to the bite effect and the background.
 * The getters are static and keep no state, so art can also be fetched for a theme that is not on
 * show.
 */
#include "modes/yumble/themes/theme_manager.h"

#include "core/game_data_file_path.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"

namespace Harlune::Yumble {
namespace {

using namespace GameDataFilePath;

SpriteRef SpriteOf(const char* path, const std::string& themeName) {
  return Resources::GetSprite(ThemeResourcePath(path, themeName));
}

}  // namespace

void ThemeManager::ViewTheme(int themeId) {
  // Stores the id while comparing it, so asking again for the theme on show reloads nothing. The
  // id starts at -1, so a first call with 0 does load.
  if (std::exchange(m_currentThemeId, themeId) == themeId) return;
  m_currentTheme = m_themeData.Theme(themeId);
  m_currentAsset = GetThemeAsset(m_currentTheme);
  SpawnTakeNote(m_currentAsset.takeNoteFx);
  m_bg.ChangeThem(m_currentAsset.bgSprite, m_currentAsset.botOffsetSprite);
}

void ThemeManager::SpawnTakeNote(const Template& effect) {
  // The old effect goes before the new one is checked, so a theme without an effect leaves none
  // behind.
  if (m_currentTakeNote) m_currentTakeNote->Destroy();
  if (!effect) return;
  m_currentTakeNote = m_takeNoteParent.Instantiate(effect);
  // Scale 1 and position 0 leave the effect's size and place to the parent.
  m_currentTakeNote->scale = Vec2(1);
  m_currentTakeNote->position = Vec3(0);
}

YB_ThemeAsset ThemeManager::GetThemeAsset(const YB_Theme& theme) {
  return {.bgSprite = GetBG(theme.name),
          .botOffsetSprite = GetBotEffect(theme.name),
          .tileSprite = GetTile(theme.name),
          .tileSpriteDrop = GetTileDrop(theme.name),
          .tileSpriteLong = GetTileLong(theme.name),
          .tileSpriteLongDrop = GetTileLongDrop(theme.name),
          .takeNoteFx = GetTakeNoteFx(theme.name),
          .sortingOrderOffset = theme.sortingOrderOffset};
}

SpriteRef ThemeManager::GetBG(const std::string& themeName) { return SpriteOf(THEME_SPRITE_BG, themeName); }

SpriteRef ThemeManager::GetBotEffect(const std::string& themeName) {
  return SpriteOf(THEME_SPRITE_BOT_OFFSET, themeName);
}

SpriteRef ThemeManager::GetTile(const std::string& themeName) { return SpriteOf(THEME_SPRITE_TILE, themeName); }

SpriteRef ThemeManager::GetTileDrop(const std::string& themeName) {
  return SpriteOf(THEME_SPRITE_TILE_DROP, themeName);
}

SpriteRef ThemeManager::GetTileLong(const std::string& themeName) {
  return SpriteOf(THEME_SPRITE_TILE_LONG, themeName);
}

SpriteRef ThemeManager::GetTileLongDrop(const std::string& themeName) {
  return SpriteOf(THEME_SPRITE_TILE_LONG_DROP, themeName);
}

Template ThemeManager::GetTakeNoteFx(const std::string& themeName) {
  // Finds what RegisterEatEffects stored under the same path, so that has to run before a theme is
  // viewed.
  return Templates::Find(ThemeResourcePath(THEME_EFFECT_TAKE_NOTE, themeName));
}

}  // namespace Harlune::Yumble

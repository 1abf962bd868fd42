#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/render/sprite.h"
#include "engine/storage/record.h"

namespace Harlune::Pawkeys {

struct ThemesInGameConfig {
  int ID = 0;  // from 0, without gaps
  SpriteRef Icon;

  RECORD_FIELDS(ID, Icon)
};

// The catalogue of themes. An unknown id stands for the first theme.
struct ThemesInGameDatabase {
  static constexpr char PATH_DATA[] = "ThemesInGameCat/Style_Pawtune_";
  static constexpr char TEXTURE_PREVIEW_PATH[] = "Textures/ThemesIngamePreview/preview_themes_";
  static constexpr char ART_PATH[] = "Pawkeys/Themes/";  // a folder for each theme, beside what they share

  // None while the asset is missing or unreadable.
  static const ThemesInGameDatabase* Find();
  static const ThemesInGameDatabase& Instance();  // once the content check has found it

  const ThemesInGameConfig& GetThemes(int id) const;
  std::string GetThemesDataPath(int id) const;
  // For a scene's preload list: what the themes share and the art of theme `id` alone, which are far smaller than
  // all of them.
  std::vector<std::string> ArtOf(int id) const;
  static std::string GetThemesPreviewPath(int id) { return TEXTURE_PREVIEW_PATH + std::to_string(id); }

  std::vector<ThemesInGameConfig> ListThemes;  // in the picker's order

  RECORD_FIELDS(ListThemes)
};

}  // namespace Harlune::Pawkeys

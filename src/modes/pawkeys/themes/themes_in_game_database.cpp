/*
 * Finds rows of the theme catalogue, and works out from a theme's own data which art a scene must
 * load for it. Both lookups search ListThemes by ID yet fall back differently: GetThemes takes the
 * first row, GetThemesDataPath takes id 0. They name the same theme as long as the first row has
 * ID 0.
 */
#include "modes/pawkeys/themes/themes_in_game_database.h"

#include "core/game_data_file_path.h"
#include "core/util/list_extension.h"
#include "engine/storage/record_json.h"
#include "engine/storage/resources.h"

namespace Harlune::Pawkeys {

const ThemesInGameDatabase* ThemesInGameDatabase::Find() {
  return KeptAsset<ThemesInGameDatabase>(GameDataFilePath::THEME_IN_GAME_DATABASE);
}

const ThemesInGameDatabase& ThemesInGameDatabase::Instance() {
  const ThemesInGameDatabase* database = Find();
  if (!database) throw std::runtime_error("the theme catalogue is missing");
  return *database;
}

const ThemesInGameConfig& ThemesInGameDatabase::GetThemes(int id) const {
  const ThemesInGameConfig* row = FindBy(ListThemes, &ThemesInGameConfig::ID, id);
  // at() throws on an empty list instead of giving a reference to nothing.
  return row ? *row : ListThemes.at(0);
}

std::string ThemesInGameDatabase::GetThemesDataPath(int id) const {
  return PATH_DATA + std::to_string(FindBy(ListThemes, &ThemesInGameConfig::ID, id) ? id : 0);
}

std::vector<std::string> ThemesInGameDatabase::ArtOf(int id) const {
  const std::string_view art = ART_PATH;
  // The theme's folder is the one that its tiles are in.
  const Json theme = ParseJson(Resources::Text(GetThemesDataPath(id)).value_or(""));
  const auto tile = theme.is_object() ? theme.find("NoteNormal") : theme.end();
  const std::string folder = tile != theme.end() && tile->is_string() ? tile->get<std::string>() : "";
  // "Pawkeys/Themes/3/tile" passes and yields "Pawkeys/Themes/3/"; anything else, a missing tile
  // path included, loads the whole themes folder.
  if (!folder.starts_with(art) || folder.find('/', art.size()) == std::string::npos) return {ART_PATH};
  std::vector<std::string> paths{folder.substr(0, folder.find('/', art.size()) + 1)};
  for (const std::string& file : Resources::List(ART_PATH)) {
    // No further slash means a shared file and not one in a theme's folder.
    if (file.find('/', art.size()) == std::string::npos) paths.push_back(file);
  }
  return paths;
}

}  // namespace Harlune::Pawkeys

#include "modes/pawkeys/themes/themes_in_game_database.h"

#include "core/game_data_file_path.h"
#include "core/util/list_extension.h"
#include "engine/storage/record_json.h"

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
  return row ? *row : ListThemes.at(0);
}

std::string ThemesInGameDatabase::GetThemesDataPath(int id) const {
  return PATH_DATA + std::to_string(FindBy(ListThemes, &ThemesInGameConfig::ID, id) ? id : 0);
}

}  // namespace Harlune::Pawkeys

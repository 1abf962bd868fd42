#pragma once

#include <map>
#include <optional>

#include "engine/storage/resources.h"
#include "engine/ui/scroll_view.h"
#include "modes/pawkeys/themes/themes_in_game_data_model.h"
#include "modes/pawkeys/themes/themes_in_game_database.h"
#include "modes/pawkeys/themes/ui_button_themes_in_game.h"

namespace Harlune::Velmora {

// Dresses the board in the stored theme, and offers the others until play starts.
class ThemesInGameController : public Component {
 public:
  struct View {
    Object& objThemeUI;   // the picker
    Object& objUISelect;  // the button that opens it
    ScrollView& scroller;
    Template preButtonThemes;  // as wide as its place in the row
    Object& transBG;
  };
  explicit ThemesInGameController(View view) : m_view(std::move(view)) {}

  // The theme that the board will wear, before Initialize stores the first one.
  static int StoredTheme();

  void Initialize();
  void OnButtonEnableTheme();
  void OnButtonCloseThemeUI();
  void OffUIThemeSelect() { m_view.objUISelect.SetActive(false); }
  const Pawkeys::ThemesInGameDataModel* CurrentThemes() const { return m_currentThemes; }  // none before Initialize

 private:
  void ChangeThemes(int newID);
  const Pawkeys::ThemesInGameDataModel& LoadTheme(int id);
  void CreateButtons();
  void OnButtonTheme(int id);
  void MarkSelectedButton();
  void StoreSelection();
  Routine ScrollToSelection();

  View m_view;
  const Pawkeys::ThemesInGameDatabase* m_themesInGameDatabase = nullptr;
  std::vector<std::optional<Pawkeys::ThemesInGameDataModel>> m_themeData;  // by id
  const Pawkeys::ThemesInGameDataModel* m_currentThemes = nullptr;
  int m_currentThemesUsing = -1;     // stored
  int m_currentThemesSelected = -1;  // applied
  bool m_isFirstTime = false;
  bool m_wasTrackChangeTheme = false;
  std::map<int, Pawkeys::UIButtonThemesInGame*> m_dicButtonThemes;
  Handle<Object> m_objBGTheme;
  Resources::Held m_allThemesArt;  // once the picker has opened
};

}  // namespace Harlune::Velmora

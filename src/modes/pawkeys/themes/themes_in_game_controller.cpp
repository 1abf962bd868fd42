/*
 * Applies a theme to the board and runs the picker that changes it. Initialize must come first: it
 * finds the catalogue, sizes the cache and applies the stored theme. A tap on a picker button then
 * loads that theme if needed, swaps the background, restyles the notes and stores the choice. The
 * selected id is what the board wears, and the using id is what was last stored.
 */
#include "modes/pawkeys/themes/themes_in_game_controller.h"

#include "analytics/tracking_manager.h"
#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/hl_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/scene/object_pool.h"
#include "engine/storage/record_json.h"
#include "modes/pawkeys/board/note_simple.h"
#include "modes/pawkeys/board/velmora_game_play.h"

namespace Harlune::Velmora {
namespace {
using HLPlayerPrefsDefine::PT_CURENT_THEMES_INGAME;
constexpr int kEffectsInAdvance = 4;
}  // namespace

int ThemesInGameController::StoredTheme() {
  const int stored =
      Prefs::GetInt(PT_CURENT_THEMES_INGAME, GameManager::Instance().RemoteConfigData().DefaultThemeInGame);
  // An id outside the catalogue falls back to 0: with 5 themes, both 7 and -1 do.
  return stored >= 0 && stored < std::ssize(Pawkeys::ThemesInGameDatabase::Instance().ListThemes) ? stored : 0;
}

void ThemesInGameController::Initialize() {
  m_themesInGameDatabase = &Pawkeys::ThemesInGameDatabase::Instance();
  // The default of -1 tells that nothing has been stored yet.
  if (Prefs::GetInt(PT_CURENT_THEMES_INGAME, -1) == -1) {
    m_isFirstTime = true;
    Prefs::SetInt(PT_CURENT_THEMES_INGAME, GameManager::Instance().RemoteConfigData().DefaultThemeInGame);
    m_view.objThemeUI.SetActive(false);
  }
  // Sized once, before the first load: m_currentThemes points into this vector, and a later resize
  // could leave it dangling.
  m_themeData.resize(m_themesInGameDatabase->ListThemes.size());
  m_currentThemesUsing = StoredTheme();
  ChangeThemes(m_currentThemesUsing);
}

const ThemesInGameDataModel& ThemesInGameController::LoadTheme(int id) {
  std::optional<ThemesInGameDataModel>& theme = m_themeData.at(id);
  // Each theme is read once and then served from the cache.
  if (theme) return *theme;
  theme = LoadAsset<ThemesInGameDataModel>(m_themesInGameDatabase->GetThemesDataPath(id)).value();
  for (const Template& effect : {theme->EffectTouchNoteNormal, theme->EffectTouchNoteLong, theme->EffectKeepNoteLong,
                                 theme->EffectCompletedNoteLong, theme->EffectCompletedTouch}) {
    // A theme may leave an effect out. The others are registered with the pool before the notes
    // are given the theme.
    if (effect) ObjectPool::Register(effect, kEffectsInAdvance);
  }
  return *theme;
}

void ThemesInGameController::ChangeThemes(int newID) {
  // Choosing the applied theme again does nothing. The id starts at -1, so the first call always
  // gets through.
  if (std::exchange(m_currentThemesSelected, newID) == newID) return;
  m_currentThemes = &LoadTheme(newID);
  if (m_isFirstTime) ProfileManager::Instance().UnlockTheme(m_currentThemes->ID);
  if (m_objBGTheme) m_objBGTheme->Destroy();
  m_objBGTheme = m_view.transBG.Instantiate(m_currentThemes->BGTheme);
  // Looked for anew each time: the pool may have made more since.
  for (NoteSimple* note : FindAll<NoteSimple>(true)) note->ChangeThemes(*m_currentThemes);
  // The tail width is a static of the game play, so it has to follow each change of theme.
  VelmoraGamePlay::SIZE_TAIL_X = m_currentThemes->SizeTailX;
}

void ThemesInGameController::OnButtonEnableTheme() {
  if (!std::exchange(m_wasTrackChangeTheme, true)) {
    TrackingManager::Instance().LogEvent(TrackingEventName::MAINGAME_CLICK_THEME_UI);
  }
  m_currentThemesSelected = m_currentThemesUsing;
  // Held from the first opening on, so opening the picker again needs no second preload.
  if (m_allThemesArt.empty()) m_allThemesArt = Resources::Preload({Pawkeys::ThemesInGameDatabase::ART_PATH});
  SoundManager::Instance().PlayButtonSound();
  m_view.objThemeUI.SetActive(true);
  if (m_dicButtonThemes.empty()) CreateButtons();
  MarkSelectedButton();
  StartRoutine(ScrollToSelection());
}

void ThemesInGameController::CreateButtons() {
  float length = 0;
  for (const Pawkeys::ThemesInGameConfig& row : m_themesInGameDatabase->ListThemes) {
    Object& object = m_view.scroller.Content().Instantiate(m_view.preButtonThemes);
    object.name += " " + std::to_string(row.ID + 1);
    // Positions are centres: two buttons 200 wide stand at 100 and 300, and the content is 400
    // long.
    object.position.x = length + object.size.x / 2;
    length += object.size.x;
    auto& button = *object.Get<Pawkeys::UIButtonThemesInGame>();
    button.SetupClickAction(Bind(*this, &ThemesInGameController::OnButtonTheme), row.ID);
    button.Setup(row.Icon, row.ID == m_currentThemesSelected);
    m_dicButtonThemes[row.ID] = &button;
  }
  m_view.scroller.SetContentLength(length);
}

Routine ThemesInGameController::ScrollToSelection() {
  co_await NextFrame();
  const Object& button = m_dicButtonThemes.at(m_currentThemesSelected)->GetObject();
  // Scrolls to the button's left edge less 100. For a centre of 500 and a width of 200 that is
  // 300, which leaves part of the previous button in view.
  m_view.scroller.SetOffset(button.position.x - button.size.x / 2 - 100);
}

void ThemesInGameController::OnButtonTheme(int id) {
  SoundManager::Instance().PlayButtonSound();
  // The theme is applied before the buttons are marked and the choice stored, since both read the
  // id that it sets.
  ChangeThemes(id);
  MarkSelectedButton();
  StoreSelection();
}

void ThemesInGameController::OnButtonCloseThemeUI() {
  SoundManager::Instance().PlayButtonSound();
  m_view.objThemeUI.SetActive(false);
  StoreSelection();
}

void ThemesInGameController::MarkSelectedButton() {
  // Goes over all buttons, so the one chosen before loses its mark.
  for (const auto& [id, button] : m_dicButtonThemes) button->SetupStatus(id == m_currentThemesSelected);
}

void ThemesInGameController::StoreSelection() {
  m_currentThemesUsing = m_currentThemesSelected;
  Prefs::SetInt(PT_CURENT_THEMES_INGAME, m_currentThemesUsing);
}

}  // namespace Harlune::Velmora

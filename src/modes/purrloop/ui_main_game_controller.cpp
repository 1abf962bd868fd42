/*
 * Builds one item for each combo of the current phase and passes added and removed instruments on
 * to all of them; each item picks out its own. At a wrap CheckCompleteCombo advances the items'
 * counts and starts the celebration, a routine that runs on over later frames. Until it ends,
 * m_canBeatScale holds back the pulses on the beat. The mixer must be set before the reset button
 * is used.
 */
#include "modes/purrloop/ui_main_game_controller.h"

#include "audio/sound_manager.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "modes/purrloop/music_mixer.h"
#include "modes/purrloop/pl_game_config.h"
#include "modes/purrloop/stage/stage_fit.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/popups/ui_pop_up_setting.h"
#include "shell/scene_id.h"

namespace Harlune::Purrloop {

UIMainGameController::UIMainGameController(View view)
    : m_gmTool(view.gmTool),
      m_comboContent(view.comboContent),
      m_comboItemPrefab(std::move(view.comboItemPrefab)),
      m_fbPlayer(view.fbPlayer),
      m_scaleUp(view.scaleUp),
      m_scaleDown(view.scaleDown),
      m_rotate(view.rotate),
      m_angleRotate(view.angleRotate),
      m_delayChangeText(view.delayChangeText) {}

void UIMainGameController::OnStart() {
  m_gmTool.SetActive(false);
  // Without a phase the bar stays empty until SetComboUI is called.
  if (GameManager::Instance().CurrentPhase()) SetComboUI();
}

void UIMainGameController::SetComboUI() {
  m_canBeatScale = true;
  m_listComboItem.clear();
  // The items keep pointers to these elements, so the phase's list must not be changed or freed
  // while the bar is in use.
  const std::vector<ComboInfo>& combos = GameManager::Instance().CurrentPhase()->allCombo.values;
  const int count = static_cast<int>(combos.size());
  for (int i = 0; i < count; ++i) {
    Object& item = m_comboContent.Instantiate(m_comboItemPrefab);
    item.name = "Combo " + std::to_string(i + 1);
    // With as many columns as combos there is a single row: three combos at a width of 208 stand
    // at -208, 0 and 208.
    item.position = GridPosition(i, count, count, m_comboContent.size);
    m_listComboItem.emplace_back(item.Get<UI_ComboItem>())->SetUp(combos[i]);
  }
}

void UIMainGameController::AddInstrumentCombo(InstrumentController& instrument) {
  for (UI_ComboItem* item : m_listComboItem) item->AddInstrument(instrument);
}

void UIMainGameController::RemoveInstrumentCombo(InstrumentController& instrument) {
  for (UI_ComboItem* item : m_listComboItem) item->RemoveInstrument(instrument);
}

bool UIMainGameController::CheckCompleteCombo() {
  std::vector<UI_ComboItem*> complete;
  bool congratulate = false;
  // No early exit, since CountCompleted must run on each item at each wrap for its run to be
  // right.
  for (UI_ComboItem* item : m_listComboItem) {
    const int wraps = item->CountCompleted();
    if (wraps > 0) complete.push_back(item);
    // Exactly 2, so a combo that stays complete asks for congratulation once in its run, though it
    // is celebrated at every wrap.
    if (wraps == 2) congratulate = true;
  }
  if (!complete.empty()) StartRoutine(Celebrate(std::move(complete)));
  return congratulate;
}

// The list is taken by value because the routine outlives the call that started it; a reference
// would dangle after the first wait.
Routine UIMainGameController::Celebrate(std::vector<UI_ComboItem*> items) {
  // The burst and the beat play the same feedback of an item, so the beat has to pause.
  m_canBeatScale = false;
  co_await TurnAndBurst(items);
  co_await Seconds(m_delayChangeText);
  co_await TurnAndBurst(items);
  // Lets the last pulse finish before the beat may start another.
  co_await Seconds(m_scaleUp.duration + m_scaleDown.duration);
  m_canBeatScale = true;
}

Routine UIMainGameController::TurnAndBurst(std::vector<UI_ComboItem*> items) {
  for (const UI_ComboItem* item : items) {
    Object& object = item->GetObject();
    // An item left at 360 by the last turn goes back to 0, which looks the same, so that the next
    // turn has its whole way to go.
    object.rotationY = std::fmod(object.rotationY, 360.0f);
    tween::RotateY(object, object.rotation + m_angleRotate, m_rotate.duration).SetEase(m_rotate.ease);
  }
  co_await Seconds(m_rotate.duration);
  for (UI_ComboItem* item : items) {
    item->TweenScale();
    item->PlayFx();
  }
  m_fbPlayer.Play();
}

// Also true when there are no items.
bool UIMainGameController::IsCompletedAll() const {
  return std::ranges::all_of(m_listComboItem, &UI_ComboItem::IsCompleted);
}

void UIMainGameController::BeatScale() {
  if (!m_canBeatScale) return;
  for (UI_ComboItem* item : m_listComboItem) item->PlayFeedback();
}

UI_ComboItem* UIMainGameController::FindComboTut() const {
  std::vector<UI_ComboItem*> begun = m_listComboItem;
  std::erase_if(begun, [](const UI_ComboItem* item) { return item->Instruments().empty(); });
  // Tiles are compared by identity and in one direction only: {A, B} against {B, C, D} counts 1,
  // while the reverse would count 2. With fewer than two combos begun there is no pair, and the
  // result is null.
  const int enough = PL_GameConfig::Instance()->comboTutInfo.minDiffInstrumentsBetweenTwoCombos;
  for (std::size_t i = 0; i < begun.size(); ++i) {
    for (std::size_t j = i + 1; j < begun.size(); ++j) {
      if (CountDiffInstruments(begun[i]->Instruments(), begun[j]->Instruments()) >= enough) return begun[i];
    }
  }
  return nullptr;
}

int UIMainGameController::CountDiffInstruments(const Tiles& list1, const Tiles& list2) {
  return static_cast<int>(std::ranges::count_if(
      list1, [&](const InstrumentController* tile) { return std::ranges::count(list2, tile) == 0; }));
}

void UIMainGameController::OnButtonHelp() {
  SoundManager::Instance().PlayButtonSound();
  UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_PopUp_Help);
}

void UIMainGameController::OnButtonSetting() { UI_PopUp_Setting::Open(); }

void UIMainGameController::OnButtonReset() {
  SoundManager::Instance().PlayButtonSound();
  m_musicMixer->RemoveAllInstruments();
}

void UIMainGameController::OnButtonMenuHome() {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().ChangeSceneWithAds(SceneID::MenuHome, "Purrloopmix", 0);
}

}  // namespace Harlune::Purrloop

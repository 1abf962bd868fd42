/*
 * Runs the music loop of a phase. Cats report through static signals that they gained or lost an
 * instrument, and the list built from these drives the ring, the wrap check, the solo logic and
 * the control bars. SetGameController has to come before PrepareNewPhase, and that before the
 * first drop, since the handlers use the stage and the phase data without a check. A drop also
 * moves the tutorial on, while a refresh can lead to the congratulation and from there to the
 * offer of the next phase.
 */
#include "modes/purrloop/music_mixer.h"

#include "analytics/tracking_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/hl_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/scene/scenes.h"
#include "modes/purrloop/main_game_controller.h"
#include "modes/purrloop/mouse_input_controller.h"
#include "modes/purrloop/phase_controller.h"
#include "modes/purrloop/pl_game_config.h"
#include "modes/purrloop/popups/ui_pop_up_congratulate.h"
#include "modes/purrloop/popups/ui_pop_up_tut.h"
#include "modes/purrloop/popups/ui_pop_up_unlock_new_level.h"
#include "modes/purrloop/ui_main_game_controller.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune::Purrloop {

using enum TutStep;

// The signals are static and do not end with the mixer, so each connection made here needs its
// counterpart in OnDisable.
void MusicMixer::OnEnable() {
  CatController::OnAddInstrument->Connect(*this, &MusicMixer::OnAddInstrument);
  CatController::OnRemoveInstrument->Connect(*this, &MusicMixer::OnRemoveInstrument);
  CatController::OnPreview->Connect(*this, &MusicMixer::OnPreviewSound);
  MouseInputController::OnTouchOutSide->Connect(*this, &MusicMixer::OnTouchOutSideOfCats);
  RegisterListener(*this, PL_EventID::OnChangedMusicSetting, &MusicMixer::OnChangedMusicSetting);
  RegisterListener(*this, PL_EventID::OnStartDragging, &MusicMixer::OnStopDraggingTut);
  RegisterListener(*this, PL_EventID::OnPreviewCombo, &MusicMixer::OnPreviewCombo);
}

void MusicMixer::OnDisable() {
  CatController::OnAddInstrument->Disconnect(*this);
  CatController::OnRemoveInstrument->Disconnect(*this);
  CatController::OnPreview->Disconnect(*this);
  MouseInputController::OnTouchOutSide->Disconnect(*this);
  RemoveListener(*this, PL_EventID::OnChangedMusicSetting, &MusicMixer::OnChangedMusicSetting);
  RemoveListener(*this, PL_EventID::OnStartDragging, &MusicMixer::OnStopDraggingTut);
  RemoveListener(*this, PL_EventID::OnPreviewCombo, &MusicMixer::OnPreviewCombo);
}

void MusicMixer::PrepareNewPhase(const Camera& mainCam, const PhaseData& phaseData) {
  m_data = &phaseData;
  GameManager::MusicLength = phaseData.refreshTime;
  IsTutPlaying = !HLPlayerPrefsDefine::PLIsCompletedTut();
  TutStep = IsTutPlaying ? Draging : None;
  m_countTutDragging = 0;

  const std::string stage = GameDataFilePath::PHASE_PREFAB_PATH + std::to_string(ProfileManager::Instance().Level());
  m_phaseController = GetObject().Instantiate(Templates::Find(stage)).Get<PhaseController>();
  // This makes the tiles and cats, so it comes before CheckShowDraggingTut, which looks for one of
  // each.
  m_phaseController->PrepareNewPhase(mainCam, phaseData, *m_gameController);
  m_isShowedNextLevel = false;
  CheckShowDraggingTut();
}

// --- The clock

float MusicMixer::ReadClock() const { return GameManager::RefreshTimer = m_listActiveCats.front()->MusicTimeline(); }

void MusicMixer::OnUpdate() {
  // Tried before the early return, so a waiting congratulation still appears when no cat is active
  // any more.
  if (m_congratulationWaits && !UIPopUpManager::Instance().IsAnyPopupActive()) ShowPopUpCongratulate();
  if (m_listActiveCats.empty()) return;
  const float position = ReadClock();
  m_imgRefreshFill.fillAmount = position / GameManager::MusicLength;
  // A clock lower than in the last frame means a wrap: 7.9 and then 0.1 refreshes the cats, 0.1
  // and then 0.2 does not.
  if (position < m_lastMusicTimeline) RefreshAnims(false);
  m_lastMusicTimeline = position;
}

void MusicMixer::RefreshAnims(bool isForceRefreshMusic) {
  // ReadClock also writes GameManager::RefreshTimer, the position that CatAudioSource::PlaySound
  // seeks to, so it comes before the cats. The list must not be empty here, as its front is the
  // clock.
  if (isForceRefreshMusic) m_lastMusicTimeline = ReadClock();
  for (CatController* cat : m_listActiveCats) cat->PlaySound();
  if (m_uiController.CheckCompleteCombo()) ShowPopUpCongratulate();
}

// --- The cats

void MusicMixer::OnAddInstrument(CatController& cat, InstrumentController& instrument) {
  // A repeated signal from a listed cat must not count its combo or the tutorial's drop twice.
  if (std::ranges::count(m_listActiveCats, &cat) > 0) return;
  m_listActiveCats.push_back(&cat);
  // The first cat has no wrap to wait for: its own stem becomes the clock and it is refreshed at
  // once. Later cats wait for the next wrap.
  if (m_listActiveCats.size() == 1) {
    RefreshAnims(true);
    m_phaseController->ActiveSpeakers(true);
  }
  m_uiController.AddInstrumentCombo(instrument);
  AdvanceTutAfterDrop();
  // The exchange returns the old flag, so the first drop logs the level start and later ones do
  // not.
  if (!std::exchange(m_isStarted, true)) {
    TrackingManager::Instance().LogLevelStart(GameMode::Purrloopmix, "phase_" + m_data->id);
  }
}

void MusicMixer::OnRemoveInstrument(CatController& cat, InstrumentController& instrument) {
  if (std::erase(m_listActiveCats, &cat) == 0) return;
  if (m_listActiveCats.empty()) {
    m_imgRefreshFill.fillAmount = 0;
    m_phaseController->ActiveSpeakers(false);
  }
  m_uiController.RemoveInstrumentCombo(instrument);
}

void MusicMixer::RemoveAllInstruments() {
  // Counts down because a cat leaves the list when its removal is reported: with three cats the
  // indices are 2, 1 and 0, and none is skipped as the list shrinks.
  for (std::size_t i = m_listActiveCats.size(); i > 0; --i) m_listActiveCats[i - 1]->RemoveInstrument();
}

bool MusicMixer::CheckPreviewOnlySelectedCat(const CatController& selectedCat) const {
  return std::ranges::any_of(m_listActiveCats,
                             [&](const CatController* cat) { return cat != &selectedCat && !cat->IsMuted(); });
}

void MusicMixer::OnPreviewSound(CatController& selectedCat) {
  // If any other cat is unmuted, all the others get Preview(false); if they are all muted already,
  // they get Preview(true). The selected cat itself is not touched.
  const bool goesSolo = CheckPreviewOnlySelectedCat(selectedCat);
  for (CatController* cat : m_listActiveCats) {
    if (cat != &selectedCat) cat->Preview(!goesSolo);
  }
}

void MusicMixer::OnChangedMusicSetting() {
  for (CatController* cat : m_listActiveCats) cat->RefreshSoundVolumn();
}

void MusicMixer::OnTouchOutSideOfCats(Collider* hittedCollider) {
  if (!hittedCollider) return HideAllCatControlBars();
  if (const auto* cat = hittedCollider->GetObject().Get<CatController>()) HideOtherControlBars(*cat);
}

void MusicMixer::HideAllCatControlBars() {
  for (CatController* cat : m_listActiveCats) cat->HideControlBar();
}

void MusicMixer::HideOtherControlBars(const CatController& selectedCat) {
  for (CatController* cat : m_listActiveCats) {
    if (cat != &selectedCat) cat->HideControlBar();
  }
}

// --- The tutorial

void MusicMixer::CheckShowDraggingTut() {
  if (*TutStep == Draging) m_phaseController->ShowDragginTut();
}

void MusicMixer::OnStopDraggingTut(DraggingState state) {
  if (*TutStep != Draging) return;
  if (state == DraggingState::Starting) m_phaseController->StopDraggingTut();
  if (state == DraggingState::Ending) m_phaseController->ShowDragginTut();
}

void MusicMixer::AdvanceTutAfterDrop() {
  if (*TutStep == Draging) {
    m_phaseController->RemoveDraggingTut();
    // With a limit of 2, the first drop makes the count 1 and shows the hand for a new pair; the
    // second makes it 2 and goes on to the combo step.
    if (++m_countTutDragging < PL_Constant::DRAGGING_TUT_TIMES) return CheckShowDraggingTut();
    IsTutPlaying = false;
    TutStep = Combo;
  }
  // Not an else, so the drop that ends the dragging step can open the combo step at once. If no
  // item is found, a later drop tries again.
  if (*TutStep == Combo) CheckShowComboTut();
}

void MusicMixer::CheckShowComboTut() {
  const UI_ComboItem* item = m_uiController.FindComboTut();
  if (!item) return;
  IsTutPlaying = true;
  UI_PopUp_Tut& tut = m_gameController->Tut();
  tut.Setup(PL_GameConfig::Instance()->comboTutInfo.maskSize,
            m_gameController->ConvertWorldPositionToUIPosition(item->GetObject().WorldPosition()));
  // Setup has just hidden the message, so this has to follow it.
  tut.ShowMsg();
  tut.SetUp(Bind(*this, &MusicMixer::OnFinishTut));
  tut.SetActive(true);
}

void MusicMixer::OnPreviewCombo() { m_gameController->Tut().ClosePopUp(); }

void MusicMixer::OnFinishTut() {
  IsTutPlaying = false;
  TutStep = None;
  HLPlayerPrefsDefine::SetPLIsCompletedTut(true);
}

// --- The congratulation

// Over a popup that the player has open, such as the settings, it would cover the card: it waits for it to close.
void MusicMixer::ShowPopUpCongratulate() {
  UIPopUpManager& popUps = UIPopUpManager::Instance();
  // The flag makes OnUpdate try again each frame. Several completions during one wait share a
  // single popup.
  m_congratulationWaits = popUps.IsAnyPopupActive();
  if (m_congratulationWaits) return;
  popUps.CreatePopUp<UI_PopUp_Congratulate>(GameDataFilePath::UI_PopUp_Congratulate)
      .SetUp(UI_PopUp_Congratulate::kStars, Bind(*this, &MusicMixer::ShowPopUpUnlockNewLevel));
}

void MusicMixer::ShowPopUpUnlockNewLevel() {
  // Each congratulation ends here when it closes, but the flag lets the offer through once until
  // PrepareNewPhase clears it.
  if (m_isShowedNextLevel || !m_uiController.IsCompletedAll()) return;
  m_isShowedNextLevel = true;
  UIPopUpManager::Instance()
      .CreatePopUp<UI_PopUp_UnlockNewLevel>(GameDataFilePath::UI_PopUp_UnlockNewLevel)
      .SetUp(Bind(*m_gameController, &MainGameController::NextLevel));
}

}  // namespace Harlune::Purrloop

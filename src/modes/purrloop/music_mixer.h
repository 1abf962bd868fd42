#pragma once

#include "engine/ui/image.h"
#include "modes/purrloop/instrument_controller.h"

namespace Harlune::Purrloop {

class CatController;
class MainGameController;
class PhaseController;
class UIMainGameController;

enum class TutStep { None = -1, Draging, Combo };

// Keeps the stems in step. The loop clock is the position of the stem that has played longest; a stem that is dropped
// runs silently until that clock wraps, and is then moved onto it. The mixer also leads the tutorial.
class MusicMixer : public Component {
 public:
  static inline AppValue<bool> IsTutPlaying;  // a spotlight step is on
  static inline AppValue<Purrloop::TutStep> TutStep{Purrloop::TutStep::None};

  MusicMixer(Image& refreshFill, UIMainGameController& uiController)
      : m_imgRefreshFill(refreshFill), m_uiController(uiController) {}
  void SetGameController(MainGameController& gameController) { m_gameController = &gameController; }

  void PrepareNewPhase(const Camera& mainCam, const PhaseData& phaseData);
  // What happens at a wrap. Forced, it first reads the clock anew.
  void RefreshAnims(bool isForceRefreshMusic);
  void RemoveAllInstruments();
  // True when any other cat is unmuted.
  bool CheckPreviewOnlySelectedCat(const CatController& selectedCat) const;
  void HideAllCatControlBars();
  void HideOtherControlBars(const CatController& selectedCat);

  void CheckShowDraggingTut();
  void CheckShowComboTut();
  void OnFinishTut();

  void ShowPopUpCongratulate();
  void ShowPopUpUnlockNewLevel();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  float ReadClock() const;  // the first cat's stem is the clock

  void OnAddInstrument(CatController& cat, InstrumentController& instrument);
  void OnRemoveInstrument(CatController& cat, InstrumentController& instrument);
  void OnPreviewSound(CatController& selectedCat);
  void OnTouchOutSideOfCats(Collider* hittedCollider);
  void OnChangedMusicSetting();
  void OnStopDraggingTut(DraggingState state);
  void OnPreviewCombo();
  void AdvanceTutAfterDrop();

  Image& m_imgRefreshFill;  // the loop ring
  UIMainGameController& m_uiController;
  MainGameController* m_gameController = nullptr;
  std::vector<CatController*> m_listActiveCats;  // in order of arrival
  PhaseController* m_phaseController = nullptr;
  const PhaseData* m_data = nullptr;
  float m_lastMusicTimeline = 0;
  bool m_isStarted = false;
  bool m_isShowedNextLevel = false;
  bool m_congratulationWaits = false;  // for the popup in front to close
  int m_countTutDragging = 0;
};

}  // namespace Harlune::Purrloop

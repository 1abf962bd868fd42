#pragma once

#include "core/records/tween_config.h"
#include "modes/purrloop/ui_combo_item.h"

namespace Harlune::Purrloop {

class MusicMixer;

// The HUD: the combo bar with its celebration, and the screen's buttons.
class UIMainGameController : public Component {
 public:
  struct View {
    Object& gmTool;
    Object& comboContent;  // as wide as one item's place
    Template comboItemPrefab;
    Feedback& fbPlayer;
    TweenConfig scaleUp, scaleDown;  // an item's pulse
    TweenConfig rotate;
    float angleRotate;
    float delayChangeText = 1;  // seconds between the celebration's two turns
  };

  explicit UIMainGameController(View view);
  void SetMusicMixer(MusicMixer& musicMixer) { m_musicMixer = &musicMixer; }

  void SetComboUI();
  void AddInstrumentCombo(InstrumentController& instrument);
  void RemoveInstrumentCombo(InstrumentController& instrument);
  // Once at every wrap: celebrates the complete combos. True when one is complete for just the second wrap in a row.
  bool CheckCompleteCombo();
  bool IsCompletedAll() const;
  void BeatScale();

  // The first combo under way whose preview would differ enough from that of a later one.
  UI_ComboItem* FindComboTut() const;
  // How many of the first list are not in the second.
  static int CountDiffInstruments(const Tiles& list1, const Tiles& list2);

  void OnButtonHelp();
  void OnButtonSetting();
  void OnButtonReset();
  void OnButtonMenuHome();

 private:
  void OnStart() override;
  Routine Celebrate(std::vector<UI_ComboItem*> items);
  Routine TurnAndBurst(std::vector<UI_ComboItem*> items);

  MusicMixer* m_musicMixer = nullptr;
  Object& m_gmTool;
  Object& m_comboContent;
  Template m_comboItemPrefab;
  Feedback& m_fbPlayer;
  TweenConfig m_scaleUp, m_scaleDown, m_rotate;
  float m_angleRotate, m_delayChangeText;
  bool m_canBeatScale = true;
  std::vector<UI_ComboItem*> m_listComboItem;
};

}  // namespace Harlune::Purrloop

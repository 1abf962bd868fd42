#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/ui/image.h"
#include "modes/purrloop/instrument_controller.h"

namespace Harlune::Purrloop {

// One combo of the bar. It is complete while all of its instruments stand on cats.
class UI_ComboItem : public Component {
 public:
  struct View {
    Image& icon;
    Image& progress;
    Particles& hitFx;
    Feedback& player;
  };

  explicit UI_ComboItem(const View& view)
      : m_icon(view.icon), m_progress(view.progress), m_hitFx(view.hitFx), m_player(view.player) {}

  void SetUp(const ComboInfo& comboInfo);
  void AddInstrument(InstrumentController& instrument);
  void RemoveInstrument(InstrumentController& instrument);
  // Once at every wrap. Gives the number of wraps in a row at which the combo has been complete.
  int CountCompleted();

  void PlayFeedback();  // only for a combo that is being counted
  void TweenScale() { m_player.Play(); }
  void PlayFx() { m_hitFx.Play(); }
  void OnButtonPreview();

  bool IsCompleted() const { return m_isCompleted; }  // now, or at any time before
  const Tiles& Instruments() const { return m_listInstrument; }

 private:
  bool IsWhole() const { return m_listInstrument.size() >= m_comboInfo->instruments.size(); }
  Tween ShowProgress(Ease ease);

  Image& m_icon;
  Image& m_progress;
  Particles& m_hitFx;
  Feedback& m_player;
  bool m_isCompleted = false;
  const ComboInfo* m_comboInfo = nullptr;
  Tiles m_listInstrument;  // those of the combo that stand on cats
  int m_countCompleted = 0;
};

}  // namespace Harlune::Purrloop

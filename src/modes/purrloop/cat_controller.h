#pragma once

#include "engine/anim/tween.h"
#include "modes/purrloop/stage/cat_audio_source.h"
#include "modes/purrloop/stage/cat_manager.h"
#include "modes/purrloop/stage/cat_rest_animation.h"

namespace Harlune::Purrloop {

class InstrumentController;

// A place on the stage for one instrument. Without one the cat sleeps; with one it dances and plays its stem.
class CatController : public Component {
 public:
  using InstrumentHandler = Signal<CatController&, InstrumentController&>;
  using PlayerSoundHandler = Signal<CatController&>;
  static inline AppValue<InstrumentHandler> OnAddInstrument, OnRemoveInstrument;
  static inline AppValue<PlayerSoundHandler> OnPreview;  // the solo button

  struct View {
    CatRestAnimation& restAnim;
    CatAudioSource& audio;
    Object& controlBar;
  };

  explicit CatController(const View& view)
      : m_catRestAnim(view.restAnim), m_catAudio(view.audio), m_controlBar(view.controlBar) {}

  void Init(CatManager& catManager, int indexSkin);
  void OnSelect(bool isSelected);  // a dragged tile comes or goes
  void AddInstrument(InstrumentController& instrument);
  void RemoveInstrument();

  void PlaySound();         // at every wrap of the loop clock
  void Preview(bool isOn);  // unmutes or mutes
  void RefreshSoundVolumn();
  // A cat that is not part of the previewed combo fades out for a moment.
  void OnPreviewCombo(bool isOn);

  void ActiveControlBar();
  void HideControlBar();
  void OnButtonBody();
  void OnButtonMute();
  void OnButtonPreview();
  void OnButtonClose() { RemoveInstrument(); }

  bool IsMuted() const { return m_isMuted; }
  float MusicTimeline() const { return m_catAudio.SoundTimeline(); }
  InstrumentController* Instrument() const { return m_instrument; }
  const Purrloop::InstrumentData* InstrumentData() const;

 private:
  Routine HideControlBarLater();

  CatRestAnimation& m_catRestAnim;
  CatAudioSource& m_catAudio;
  Object& m_controlBar;
  CatManager* m_catManager = nullptr;
  bool m_isMuted = false;
  InstrumentController* m_instrument = nullptr;
  CatMusicAnimation* m_catMusicAnim = nullptr;  // none too for an instrument without a dance
  SpriteRenderer* m_spriteShadow = nullptr;
  Tween m_tween;
};

}  // namespace Harlune::Purrloop

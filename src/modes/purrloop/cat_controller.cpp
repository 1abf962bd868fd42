/*
 * Runs one cat's place on the stage. AddInstrument swaps the resting figure for a dancing one and
 * prepares the stem, PlaySound starts both when the loop wraps, and RemoveInstrument undoes it
 * all. A null m_instrument means an empty place, and most actions on the sound then do nothing.
 * Init has to come first, since the other methods use the manager and the shadow it stores.
 */
#include "modes/purrloop/cat_controller.h"

#include "audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/util/configured_tweens.h"
#include "modes/purrloop/instrument_controller.h"
#include "modes/purrloop/pl_game_config.h"
#include "modes/purrloop/stage/performers.h"

namespace Harlune::Purrloop {

// Clears the instrument directly and not through RemoveInstrument, so no signal goes out and no
// tile is given back. The shadow has to be the second child of the resting figure.
void CatController::Init(CatManager& catManager, int indexSkin) {
  m_instrument = nullptr;
  m_isMuted = false;
  m_controlBar.SetActive(false);
  m_catManager = &catManager;
  m_catRestAnim.Init(indexSkin);
  m_spriteShadow = m_catRestAnim.GetObject().Child(1).Get<SpriteRenderer>();
}

const InstrumentData* CatController::InstrumentData() const { return m_instrument ? &m_instrument->Data() : nullptr; }

void CatController::OnSelect(bool isSelected) {
  m_catRestAnim.OnSelected(isSelected);
  isSelected ? m_catManager->ActiveHighLight(GetObject()) : m_catManager->InactiveHighLight();
}

// Emptying the place first gives the former tile back to the board, and listeners hear of the
// removal before the addition. On an empty cat that step does nothing.
void CatController::AddInstrument(InstrumentController& instrument) {
  RemoveInstrument();
  m_instrument = &instrument;
  m_catManager->InactiveHighLight();
  m_catAudio.PrepareSound(m_catManager->GetClip(instrument.Data().name));
  m_catMusicAnim = m_catManager->GetCatInstrumentAnim(instrument.Data().name);
  if (m_catMusicAnim) {
    m_catRestAnim.SetActive(false);
    m_catMusicAnim->PrepareToPlayMusic();
    StandOn(m_catRestAnim.GetObject(), m_catMusicAnim->GetObject());
  }
  (*OnAddInstrument)(*this, instrument);
  GameManager::Instance().OnTriggerVibration();
}

void CatController::RemoveInstrument() {
  if (!m_instrument) return;
  // The tile and the listeners are told while m_instrument is still set, so a listener can still
  // ask this cat for it.
  m_instrument->Reactive();
  (*OnRemoveInstrument)(*this, *m_instrument);
  m_instrument = nullptr;
  m_isMuted = false;
  HideControlBar();
  // The dancing figure is only hidden, not destroyed, since it came from the manager.
  if (m_catMusicAnim) std::exchange(m_catMusicAnim, nullptr)->SetActive(false);
  m_catAudio.StopSound();
  m_catRestAnim.SetActive(true);
  m_catRestAnim.PlaySleepState();
}

void CatController::PlaySound() {
  if (!m_instrument) return;
  m_catAudio.PlaySound();
  // A muted cat joins the clock like any other, so that it is in step when it is unmuted.
  if (m_isMuted) return m_catAudio.PreviewSound(false);
  if (m_catMusicAnim) m_catMusicAnim->PlayMusicState();
}

void CatController::Preview(bool isOn) {
  if (!m_instrument) return;
  m_isMuted = !isOn;
  m_catAudio.PreviewSound(isOn);
  // A stem that waits for its first wrap is not heard yet, so its cat stays grey until then.
  if (m_catMusicAnim) m_catMusicAnim->PreviewAnim(isOn && m_catAudio.IsOn());
}

void CatController::RefreshSoundVolumn() {
  // Both conditions have to hold, so switching the music setting on does not unmute a muted cat.
  if (m_instrument) m_catAudio.OnChangeMusicSetting(!m_isMuted && SoundManager::Instance().IsMusicOn());
}

void CatController::OnPreviewCombo(bool isOn) {
  m_tween.Kill();
  // The killed fade may have begun on the resting figure, before the cat got its instrument.
  m_catRestAnim.Anim().color.a = 1;
  // The target is fixed for the whole fade, even if the cat changes figures meanwhile. The shadow
  // fades along with either figure.
  Skeleton& target = m_catMusicAnim ? m_catMusicAnim->Anim() : m_catRestAnim.Anim();
  const auto setAlpha = [&target](float alpha) { target.color.a = alpha; };
  const auto restore = [this, setAlpha] {
    setAlpha(1);
    m_spriteShadow->color = kWhite;
  };
  if (isOn) return restore();

  const PL_GameConfig& config = *PL_GameConfig::Instance();
  const TweenConfig &off = config.tweenFadeOff, &on = config.tweenFadeOn;
  // The joined shadow fades run beside the figure's. With 0.2 to fade out, a delay of 1 and 0.3 to
  // fade in, say, the whole takes 1.5, and the last callback then sets exact full opacity.
  m_tween = tween::Sequence(*this)
                .Append(tween::Float(target, off.endValue, 0, off.duration, setAlpha).SetEase(off.ease))
                .Join(FadeTo(*m_spriteShadow, off))
                .AppendInterval(config.delayPreviewOff)
                .Append(tween::Float(target, 0, 1, on.duration, setAlpha).SetEase(on.ease))
                .Join(FadeTo(*m_spriteShadow, on))
                .AppendCallback(restore)
                .KeepWhenDone();
}

void CatController::ActiveControlBar() {
  // Drops the running countdown, so every press grants the full time again. With a duration of 3,
  // a press at 2 moves the hiding from 3 to 5.
  StopAllRoutines();
  m_controlBar.SetActive(true);
  StartRoutine(HideControlBarLater());
}

Routine CatController::HideControlBarLater() {
  co_await Seconds(PL_GameConfig::Instance()->controlBarActiveDuration);
  m_controlBar.SetActive(false);
}

void CatController::HideControlBar() {
  StopAllRoutines();
  m_controlBar.SetActive(false);
}

void CatController::OnButtonBody() {
  // The first tap opens the bar, and a tap while it is open takes the instrument away.
  if (m_instrument) m_controlBar.IsActiveSelf() ? RemoveInstrument() : ActiveControlBar();
}

void CatController::OnButtonMute() {
  ActiveControlBar();
  // Passing the muted flag as the new "on" state toggles it: a muted cat gets true and is heard
  // again.
  Preview(m_isMuted);
}

void CatController::OnButtonPreview() {
  ActiveControlBar();
  // A stem that is not sounding yet cannot be soloed, though the press still keeps the bar open.
  // Otherwise the cat is unmuted before the listeners hear of the solo.
  if (!m_catAudio.IsOn()) return;
  Preview(true);
  (*OnPreview)(*this);
}

}  // namespace Harlune::Purrloop

#pragma once

#include "core/prelude.h"
#include "engine/anim/skeleton.h"

namespace Harlune::Whiskspin {

class InstrumentController;

// One instrument's cat: grey while it waits, lit by the touch, dancing from its moment in the mix.
class CatAnimation : public Component {
 public:
  CatAnimation(Skeleton& anim, std::string idleState, std::string playState)
      : m_anim(anim), m_idleState(std::move(idleState)), m_playState(std::move(playState)) {}

  void Prepare(const InstrumentController& instrument, float startWaitingTime, float timeOffset);
  void HighLight() { m_anim.color = kWhite; }
  // Starts the dance once it is due; with force a running one starts over.
  void PlayMusic(bool isForceRefreshAnim);
  void PauseAnim(bool isPaused) { m_anim.timeScale = isPaused ? 0 : m_timeScale; }

 private:
  void OnStart() override;

  Skeleton& m_anim;
  std::string m_idleState, m_playState;
  Handle<const InstrumentController> m_instrument;
  float m_playMusicTime = 0;  // on the run clock
  float m_timeOffset = 0;     // seconds into the dance at which it first starts
  bool m_isPlayedMusic = false;
  float m_timeScale = 1;
};

}  // namespace Harlune::Whiskspin

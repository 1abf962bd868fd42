#pragma once

#include "core/prelude.h"
#include "engine/anim/skeleton.h"

namespace Harlune::Purrloop {

// The dance of one instrument, stretched so that a cycle fills one loop. The cat is grey while it is not heard.
class CatMusicAnimation : public Component {
 public:
  CatMusicAnimation(Skeleton& anim, std::string idleState, std::string musicState)
      : m_anim(anim), m_idleState(std::move(idleState)), m_musicState(std::move(musicState)) {}

  // Shows the dance, waiting in grey, stretched to the loop.
  void PrepareToPlayMusic();
  void PlayIdleState();
  void PlayMusicState();  // from the loop clock's position
  void RefreshAnim() { PlayMusicState(); }
  void PreviewAnim(bool isOn) { isOn ? PlayMusicState() : PlayIdleState(); }
  void PlayState(const std::string& animState, bool isLoop) { m_anim.Play(animState, isLoop); }
  void SetColor(Color newColor) { m_anim.color = newColor; }

  Skeleton& Anim() const { return m_anim; }

 private:
  Skeleton& m_anim;
  std::string m_idleState, m_musicState;
  float m_timeScale = 1;
};

}  // namespace Harlune::Purrloop

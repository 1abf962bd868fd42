#pragma once

#include "core/prelude.h"
#include "engine/anim/skeleton.h"

namespace Harlune::Purrloop {

// A cat without an instrument. Its object's first child is the figure and its second the shadow; a dance joins them.
class CatRestAnimation : public Component {
 public:
  static constexpr char SELECTED_STATE[] = "1_chose";
  static constexpr char SLEEP_STATE[] = "2_idle";
  static constexpr char SKIN_NAME[] = "skin";
  static constexpr int TOTAL_SKIN = 5;
  static constexpr float SLEEP_DURATION = 2.667f;

  explicit CatRestAnimation(Skeleton& anim) : m_anim(anim) {}

  void Init(int indexSkin);
  void PlaySleepState();
  void OnSelected(bool isSelected) { isSelected ? PlayMusicState(SELECTED_STATE, false) : PlaySleepState(); }
  void SetSkin(const std::string& skinName) { m_anim.SetSkin(skinName); }
  void PlayMusicState(const std::string& animState, bool isLoop) { m_anim.Play(animState, isLoop); }
  // The figure alone: the shadow and a dance stay.
  void SetActive(bool isActive) const { m_anim.SetActive(isActive); }

  Skeleton& Anim() const { return m_anim; }

 private:
  Skeleton& m_anim;
};

}  // namespace Harlune::Purrloop

#pragma once

#include "core/prelude.h"
#include "core/records/tween_config.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Harlune::Whiskspin {

// The HUD: the start screen, the count-down, and the bar whose stars are the run's result.
class UIMainGameController : public Component {
 public:
  struct View {
    Object& objStartUI;
    Text& txtMusicName;
    Object& btnBack;
    Object& objCooldown;
    Text& txtCooldown;
    Animator& cooldownAnim;
    float timelineWidth;
    std::vector<Object*> stars;  // each one's parent stands at its place along the bar
    Image& imgTimeline;
    TweenConfig tweenTimeline;
  };

  explicit UIMainGameController(View view);

  void Init();
  void PrepareNewGame(Action onCooldownFinished);
  // A star is won when the animated fill passes it.
  void UpdateTimelineProgress(float progress);
  void DisableButtonBack() { m_btnBack.SetActive(false); }
  int CurrentStar() const { return m_indexStar; }

  void OnButtonStart();
  void OnButtonListSong();
  void OnButtonMenuHome();
  void OnButtonReset();

 private:
  void OnStart() override { Init(); }
  Routine CountDown();
  void ShowCount(std::string text);
  void CheckNextStar();

  Object& m_objStartUI;
  Text& m_txtMusicName;
  Object& m_btnBack;
  Object& m_objCooldown;
  Text& m_txtCooldown;
  Animator& m_cooldownAnim;
  float m_timelineWidth;
  std::vector<Object*> m_stars;
  Image& m_imgTimeline;
  TweenConfig m_tweenTimeline;

  int m_indexStar = 0;
  std::vector<float> m_starTimelineTargets;
  Action m_onCooldownFinished;
};

}  // namespace Harlune::Whiskspin

/*
 * Holds references to the HUD's parts and the actions on them. The display methods switch the
 * parts, the OnButton ones answer clicks, and whether the start menu is active doubles as the
 * state that tells if play may begin.
 */
#pragma once

#include "core/prelude.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Harlune::Yumble {

// The HUD.
class YB_MainGameUI : public Component {
 public:
  // The parts belong to the scene and must outlive the HUD component.
  struct View {
    Object& btnStart;
    Object& startUI;  // until the run first starts
    Object& tut;
    Text& txtSongName;
    Slider& sliChallengeScore;
    std::vector<Image*> imgStarNormal;
    std::vector<Object*> objStarChallenge;
    Object& vfxCompletedSong;
  };

  explicit YB_MainGameUI(View view) : m_view(std::move(view)) {}

  void PrepareNewGame();
  void OffStatusBar() const { m_view.startUI.SetActive(false); }
  void UpdateSongSlide(float percent) const { m_view.sliChallengeScore.SetValue(percent); }
  void DisplayStar(int index) const;
  void DisplayTut(bool active) const;
  void DisplayCompletedSong() const;
  // True once DisplayTut(false) has hidden the menu.
  bool CanStart() const { return !m_view.btnStart.IsActive(); }

  void OnButtonStart();
  void OnButtonListSong();
  void OnButtonMenuHome();

 private:
  View m_view;
  bool m_isStarted = false;  // the start of the level has been logged
};

}  // namespace Harlune::Yumble

#pragma once

#include "core/events/event_handler.h"
#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Harlune::Velmora {

class ThemesInGameController;
class VelmoraGamePlay;

// The Pawkeys HUD. The routines that are started on it end when it becomes inactive.
class UIMainGameController : public Component {
 public:
  static constexpr char m_animTxtQualityCatName[] = "cau_khen";

  struct View {
    Object& statusBar;
    Object& startUI;
    Text& txtSongName;
    Text& txtStart;
    std::vector<Animator*> animTxtQualityCat;  // the best grade first
    Slider& sliChallengeScore;
    std::vector<Image*> imgStarNormal;
    std::vector<Object*> objStarChallenge;
    Object& vfxCompletedSong;
  };
  UIMainGameController(View view, VelmoraGamePlay& gameController, ThemesInGameController& themeController)
      : m_view(std::move(view)), m_gameController(gameController), m_themeController(themeController) {}

  void OffStatusBar();
  void DisplayStart(const std::string& content);
  void OffTextStart() { m_view.txtStart.SetActive(false); }
  void DisplayScore(const EventParam& sender);
  void DisplayQuality(int index);
  // Shows the newest star. The third brings the fireworks, which end the run.
  void ProcessShowStar(bool forceShowStar);
  void DisplayCompletedSong(float speedRatio);
  void DisplayEndlessMode(bool) {}
  void DisplaySongScore(bool) {}
  int CurrentCountStar() const;
  static Vec3 WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos);

  void OnButtonListSong();
  void OnButtonMenuHome();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void RefreshProgress();
  Routine Celebrate(float delay);

  View m_view;
  VelmoraGamePlay& m_gameController;
  ThemesInGameController& m_themeController;
};

}  // namespace Harlune::Velmora

#pragma once

#include <array>

#include "shell/popups/ui_pop_up.h"

namespace Harlune::Velmora {

class VelmoraGamePlay;

// A hand that points at the tile to tap. Any tap closes it.
class UIPopupMaingameTutorial : public UIPopUp {
 public:
  UIPopupMaingameTutorial(Object& hand, std::array<Object*, 2> tips) : handObj(hand), txtTip(tips) {}

  void Setup(VelmoraGamePlay& gameController);
  void TutorialStart();
  void NextTutorial();

 private:
  void OnUpdate() override;
  void PointAt(Vec3 world, int tip);

  Object& handObj;
  std::array<Object*, 2> txtTip;
  VelmoraGamePlay* m_gameController = nullptr;
};

}  // namespace Harlune::Velmora

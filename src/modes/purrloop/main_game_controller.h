#pragma once

#include "ads/banner_auto_resize.h"
#include "engine/render/camera.h"
#include "shell/content_check.h"

namespace Harlune::Purrloop {

class MusicMixer;
class UI_PopUp_Tut;

// Starts the player's phase. It has to start before the HUD, which shows that phase's combos.
class MainGameController : public Component {
 public:
  struct View {
    const Camera& mainCam;
    UIBannerAutoResize& bannerAutoResize;
    Object& botAds;  // at the top of the screen's bottom band
    Object& gameContent;
    MusicMixer& musicMixer;
    Canvas& mainCanvas;
    UI_PopUp_Tut& popUpTut;
  };

  explicit MainGameController(const View& view);

  // What the player's phase needs; asked before the scene is built.
  static void CheckContent(ContentCheck& check);

  // From the centre of the main canvas.
  Vec2 ConvertWorldPositionToUIPosition(Vec3 worldPosition) const;
  // The phase after the player's; after the last comes the first.
  static int FollowingLevel();
  void NextLevel();
  UI_PopUp_Tut& Tut() const { return m_popUpTut; }

 private:
  void OnStart() override;

  const Camera& m_mainCam;
  UIBannerAutoResize& m_bannerAutoResize;
  Object& m_botAds;
  Object& m_gameContent;
  MusicMixer& m_musicMixer;
  Canvas& m_mainCanvasRect;
  UI_PopUp_Tut& m_popUpTut;
};

}  // namespace Harlune::Purrloop

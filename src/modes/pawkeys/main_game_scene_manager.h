#pragma once

#include "ads/banner_auto_resize.h"
#include "core/records/song_data_model.h"
#include "shell/content_check.h"

namespace Harlune::Velmora {

class LevelLoader;
class VelmoraGamePlay;

// Runs the Pawkeys scene around the game: loads the level, and follows a run's end with the revive or the result.
class MainGameSceneManager : public Component {
 public:
  struct View {
    VelmoraGamePlay& gameController;
    LevelLoader& levelLoader;
    UIBannerAutoResize& uiBanner;
    Template uiPopUpContinue;
    Template uiPopUpTip;
  };
  explicit MainGameSceneManager(View view) : m_view(std::move(view)) {}

  // What the current song needs, with every theme that the picker offers; asked before the scene is built.
  static void CheckContent(ContentCheck& check);

  void LoadLevel(SongRef song);
  void OnGameOver();
  void EndGame();  // once
  void OnLevaveGame();
  const Template& TipPopUp() const { return m_view.uiPopUpTip; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnDestroy() override;

  View m_view;
  bool m_hasEnded = false;
};

}  // namespace Harlune::Velmora

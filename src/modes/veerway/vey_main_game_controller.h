#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/veerway/stage/vey_phase_controller.h"
#include "shell/content_check.h"

namespace Harlune::Veerway {

class Vey_BattleController;

// Runs the battle scene: the turns in which the band is chosen, the hand-over to the bar, and the end popup.
class Vey_MainGameController : public Component {
 public:
  static constexpr char IDLE_STATE[] = "3_vey_idle";
  static constexpr char BATTLE_STATE[] = "4_vey_battle";

  struct View {
    Object& botAds;
    Object& gameContent;
    Camera& mainCam;
    Image& imgRefreshFill;
    Object& btnNewOptions;
    Object& btnBattle;  // its first child is scaled in
    Text& txtHeader;
    Object& mainUIContent;
    Vey_BattleController& battleController;
    std::function<std::vector<std::string>()> battleNeeds;  // what the scene needs once the battle starts
  };

  explicit Vey_MainGameController(const View& view);

  void OnButtonMenuHome();
  void OnButtonReset();
  void OnButtonNewOptions();
  void OnButtonBattle();

  void OnAddInstrument(const Vey_InstrumentController& instrument);
  void OnAddInstrumentCompleted();
  // The cats that are still silent join the loop.
  void RefreshAnims(bool isForceRefreshMusic);

  void PlayMineInstrumetns();
  void PlayOpponentInstruments();
  void SetScaleBattleTeams(Vec2 mineScale, Vec2 opponentScale) {
    m_phaseController->SetScaleBattleTeams(mineScale, opponentScale);
  }
  void OnBattleCompleted(bool isWin, int view, std::vector<int> countReactions);

  static std::vector<int> RandomListIndexTurnAds(int turnAmount, int adsAmount);
  static const Purrloop::PhaseData* RandomOpponentPhase();
  // What a battle in the current phase needs, against any of its opponents; asked before the scene is built.
  static void CheckContent(ContentCheck& check);

 private:
  void OnStart() override;
  void OnUpdate() override;

  void PrepareScene();
  void PlayTurn();
  Routine RevealOptions(Vey_PhaseController::TurnInfo turn);
  void ShowBattleButton();
  void PlayBands(bool mine, bool opponent);

  Object& m_botAds;
  Object& m_gameContent;
  Camera& m_mainCam;
  Image& m_imgRefreshFill;
  Object& m_btnNewOptions;
  Object& m_btnBattle;
  Text& m_txtHeader;
  Object& m_mainUIContent;
  Vey_BattleController& m_battleController;
  std::function<std::vector<std::string>()> m_battleNeeds;
  Handle<Vey_PhaseController> m_phaseController;

  std::vector<Vey_CatController*> m_listActiveCats;  // the first one's stem is the loop clock
  float m_lastMusicTimeline = 0;
  std::vector<int> m_listIndexTurnAds;
  int m_indexTurn = 0;
  bool m_isChoosing = false;  // from the pick of a side until the next turn
  Vey_CatController* m_currentCat = nullptr;
  bool m_isBattling = false;
  RoutineHandle m_reveal;
};

}  // namespace Harlune::Veerway

#pragma once

#include "engine/render/camera.h"
#include "modes/purrloop/stage/stage_fit.h"
#include "modes/veerway/stage/vey_cat_controller.h"
#include "modes/veerway/stage/vey_instrument_controller.h"
#include "modes/veerway/stage/vey_opponent_cat_controller.h"
#include "shell/content_check.h"

namespace Harlune::Veerway {

// A phase's stage: the player's cats and the queue of options, and later the places of both bands in the battle.
class Vey_PhaseController : public Component {
 public:
  static constexpr float BG_STAGE_BOUNDSIZEY = Purrloop::kStageHeight;

  struct View {
    Vey_CatManager& catManager;
    Object& stageTrans;  // its parent is hidden for the battle
    SpriteRenderer& instrumentSlotBG;
    Object& catContent;
    Object& optionContent;                     // goes with the board
    Vey_InstrumentController& leftInstrument;  // each under a slot of its own
    Vey_InstrumentController& rightInstrument;
    Vey_CatController& catOnStage;
    Skeleton& leftSpeaker;
    Skeleton& rightSpeaker;
    Object& mineStage;  // the children of these two are the battle slots
    Object& opponentStage;
  };
  struct TurnInfo {
    const Purrloop::InstrumentData* left = nullptr;
    const Purrloop::InstrumentData* right = nullptr;
    Vey_CatController* cat = nullptr;
  };

  explicit Vey_PhaseController(const View& view);

  // Of a stage that is not prepared yet: whether it has the cats for the turns and battle slots for them.
  void RequireRoom(ContentCheck& check, int turns) const;
  void PrepareNewGame(const Camera& mainCam, Vey_MainGameController& gameController,
                      const Purrloop::PhaseData& opponentPhase);
  // Takes the next two options off the queue; all empty when it holds fewer.
  TurnInfo GetTurnInfo(int indexTurn);
  // The two that are on offer go to the end of the queue.
  void RestoreInstruments();
  void ActiveSpeakers(bool isActive);
  void ActiveCatOnStage(bool isActive) { m_catOnStage.SetActive(isActive); }
  void PrepareToBattle();
  void SetScaleBattleTeams(Vec2 mineScale, Vec2 opponentScale);
  void ChangeLayerTeams(float mineOffsetZ, float opponentOffsetZ);

  Vey_InstrumentController& LeftInstrument() const { return m_leftInstrument; }
  Vey_InstrumentController& RightInstrument() const { return m_rightInstrument; }
  Object& CatOnStageTrans() const { return m_catOnStage.GetObject(); }
  Object& CatShadowOnStageTrans() const { return CatOnStageTrans().Child(0).Child(1); }
  const std::vector<Vey_OpponentCatController*>& ListOpponentCat() const { return m_listOpponentCat; }

  // The outer row from the top, then the inner one. `direction` is -1 for the player's side and 1 for the other.
  static std::vector<Vec3> GenerateBattleSlotPos(int totalSlot, float direction, const Camera& mainCam);

 private:
  void ScaleContentsFitWithScreen(const Camera& mainCam);
  void GenerateInstruments();
  void InitBattleSlotPositions(const Camera& mainCam);
  static void SetUpSlotBattlePositions(Object& slotParent, float direction, const Camera& mainCam);
  void InitCatsOnStage();
  static InstrumentList RandomOpponentInstruments(const Purrloop::PhaseData& opponentPhase);
  void InitOpponentCatsOnStage(const InstrumentList& opponentInstruments);

  Vey_CatManager& m_catManager;
  Object& m_stageTrans;
  SpriteRenderer& m_instrumentSlotBG;
  Object& m_catContent;
  Object& m_optionContent;
  Vey_InstrumentController& m_leftInstrument;
  Vey_InstrumentController& m_rightInstrument;
  Vey_CatController& m_catOnStage;
  Skeleton& m_leftSpeaker;
  Skeleton& m_rightSpeaker;
  Object& m_mineStage;
  Object& m_opponentStage;
  std::vector<Vey_CatController*> m_listCat;  // in the order of the turns
  std::vector<Vey_OpponentCatController*> m_listOpponentCat;
  InstrumentList m_listInstrumentData;  // the queue of options
  std::vector<Object*> m_listCatTrans;  // from the lowest on the stage up
  std::vector<Object*> m_listOpponentCatTrans;
};

}  // namespace Harlune::Veerway

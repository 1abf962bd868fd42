#pragma once

#include "core/events/event_handler.h"
#include "modes/purrloop/cat_controller.h"
#include "modes/purrloop/instrument_controller.h"
#include "modes/purrloop/stage/stage_fit.h"

namespace Harlune::Purrloop {

class MainGameController;

// The root of a phase's stage: its cats, its board of tiles, its speakers and the tutorial's hand.
class PhaseController : public Component {
 public:
  static constexpr float BG_STAGE_BOUNDSIZEY = kStageHeight;

  struct View {
    Object& stage;
    SpriteRenderer& instrumentSlotBG;
    Object& catContent;  // every child with a CatController is a cat
    Object& instrumentContent;
    Skeleton& leftSpeaker;
    Skeleton& rightSpeaker;
    CatManager& catManager;
    Template instrumentPrefab;
    Template handTutPrefab;  // its first child is the sprite
  };

  explicit PhaseController(View view);

  void PrepareNewPhase(const Camera& mainCam, const PhaseData& phaseData, MainGameController& gameController);
  void ActiveSpeakers(bool isActive);
  void OnPreviewCombo(const EventParam& sender);

  void ShowDragginTut();
  void StopDraggingTut();    // until it is shown again, between the same tile and cat
  void RemoveDraggingTut();  // the next one picks a new tile and cat
  InstrumentController* FindInstrumentForTut() const;
  CatController* FindCatForTut() const;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void ScaleContentsFitWithScreen(const Camera& mainCam);
  void GenerateInstruments(const Camera& mainCam, const PhaseData& data);
  void InitCats();

  Object& m_stageTrans;
  SpriteRenderer& m_instrumentSlotBG;
  Object& m_catContent;
  Object& m_instrumentContent;
  Skeleton& m_leftSpeaker;
  Skeleton& m_rightSpeaker;
  CatManager& m_catManager;
  Template m_instrumentPrefab, m_handTutPrefab;
  MainGameController* m_gameController = nullptr;
  Tiles m_listInstrument;
  std::vector<CatController*> m_listCat;
  Object* handTut = nullptr;
  std::optional<Tween> seq;
};

}  // namespace Harlune::Purrloop

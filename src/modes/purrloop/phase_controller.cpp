/*
 * Builds a phase's stage and runs the hand that shows how to drag a tile onto a cat.
 * PrepareNewPhase fits the stage to the camera and then fills the two lists of tiles and cats,
 * which the combo preview and the tutorial search later. The tutorial's state lies in seq: while
 * it holds a tween, the hand has a chosen tile and cat and can be paused and restarted, and once
 * it is empty the next showing chooses afresh.
 */
#include "modes/purrloop/phase_controller.h"

#include "core/events/event_dispatcher.h"
#include "engine/base/random.h"
#include "modes/purrloop/main_game_controller.h"
#include "modes/purrloop/pl_game_config.h"
#include "modes/purrloop/popups/ui_pop_up_tut.h"
#include "modes/purrloop/stage/performers.h"

namespace Harlune::Purrloop {

PhaseController::PhaseController(View view)
    : m_stageTrans(view.stage),
      m_instrumentSlotBG(view.instrumentSlotBG),
      m_catContent(view.catContent),
      m_instrumentContent(view.instrumentContent),
      m_leftSpeaker(view.leftSpeaker),
      m_rightSpeaker(view.rightSpeaker),
      m_catManager(view.catManager),
      m_instrumentPrefab(std::move(view.instrumentPrefab)),
      m_handTutPrefab(std::move(view.handTutPrefab)) {}

void PhaseController::OnStart() {
  // Listens from start to destruction; the removal has to name the same event and method.
  RegisterListener(*this, PL_EventID::OnPreviewCombo, &PhaseController::OnPreviewCombo);
}

void PhaseController::OnDestroy() {
  RemoveListener(*this, PL_EventID::OnPreviewCombo, &PhaseController::OnPreviewCombo);
}

void PhaseController::PrepareNewPhase(const Camera& mainCam, const PhaseData& phaseData,
                                      MainGameController& gameController) {
  // Kept first, because the tutorial methods reach the spotlight and the conversion to canvas
  // positions through it.
  m_gameController = &gameController;
  ScaleContentsFitWithScreen(mainCam);
  GenerateInstruments(mainCam, phaseData);
  InitCats();
}

void PhaseController::ScaleContentsFitWithScreen(const Camera& mainCam) {
  FitStage(mainCam, m_stageTrans, m_instrumentSlotBG, m_catContent, 0.5f);
  FitTiles(m_instrumentSlotBG, m_catContent, m_instrumentContent, PL_GameConfig::Instance()->slotInstrumentPosOffset);
}

void PhaseController::GenerateInstruments(const Camera& mainCam, const PhaseData& data) {
  const PL_GameConfig& config = *PL_GameConfig::Instance();
  const int count = static_cast<int>(data.instruments.size());
  for (int i = 0; i < count; ++i) {
    Object& tile = m_instrumentContent.Instantiate(m_instrumentPrefab);
    tile.name = data.instruments[i].name + " tile";
    tile.position = GridPosition(i, count, config.numOfColumn, config.instrumentSlotSize);
    // The tiles keep the order of the phase data, so the tutorial's search meets the first
    // instrument first.
    m_listInstrument.emplace_back(tile.Get<InstrumentController>())->Init(data.instruments[i], mainCam);
  }
}

void PhaseController::InitCats() {
  // The first cat gets a random skin and each further one the next number: a start of 3 gives 3,
  // 4, 5.
  int indexSkin = Random::Int(0, CatRestAnimation::TOTAL_SKIN);
  std::vector<Object*> objects = m_catContent.Children();
  // Children without a CatController are dropped first, so they neither use up a skin nor take
  // part in the depth sort.
  std::erase_if(objects, [](const Object* child) { return !child->Get<CatController>(); });
  for (const Object* cat : objects) m_listCat.emplace_back(cat->Get<CatController>())->Init(m_catManager, indexSkin++);
  SortIntoDepth(objects);
}

void PhaseController::ActiveSpeakers(bool isActive) {
  for (Skeleton* speaker : {&m_leftSpeaker, &m_rightSpeaker}) RunSpeaker(*speaker, isActive);
}

void PhaseController::OnPreviewCombo(const EventParam& sender) {
  // The cast gives null when the event carries something other than Tiles, and the event is then
  // ignored. An empty combo is valid and passes false to every tile.
  const auto* combo = std::any_cast<Tiles>(&sender);
  if (!combo) return;
  for (InstrumentController* tile : m_listInstrument) tile->OnPreview(std::ranges::count(*combo, tile) > 0);
  for (CatController* cat : m_listCat) cat->OnPreviewCombo(std::ranges::count(*combo, cat->Instrument()) > 0);
}

void PhaseController::ShowDragginTut() {
  // A paused tween means that the tile and cat are already chosen, so the hand only starts its
  // path again.
  if (seq) {
    handTut->SetActive(true);
    seq->Restart();
    return;
  }
  const InstrumentController* tile = FindInstrumentForTut();
  const CatController* cat = FindCatForTut();
  // Without an active tile or a free cat there is nothing to show; seq stays empty, so a later
  // call searches again.
  if (!tile || !cat) return;

  const PL_GameConfig& config = *PL_GameConfig::Instance();
  const Vec3 from = tile->GetObject().WorldPosition(), to = cat->GetObject().WorldPosition();
  // The hand outlives RemoveDraggingTut and is used again for the next pair. It hangs beside the
  // tiles' parent object, not among the tiles.
  if (!handTut) handTut = &m_instrumentContent.Parent()->Instantiate(m_handTutPrefab);
  handTut->SetWorldPosition(from + config.offsetStartDraggingTut);
  SpriteRenderer& sprite = *handTut->Child(0).Get<SpriteRenderer>();
  // The last run may have faded the sprite out, and a reused hand would then start invisible.
  sprite.color = kWhite;
  handTut->SetActive(true);
  const TweenConfig &move = config.tweenDraggingTut, &fade = config.tweenFadeOutTut;
  seq = tween::Sequence(*this)
            .Append(tween::Move(*handTut, to + config.offsetEndDraggingTut, move.duration).SetEase(move.ease))
            .Append(tween::Fade(sprite, 0, fade.duration).SetEase(fade.ease))
            .SetLoops(-1);

  UI_PopUp_Tut& tut = m_gameController->Tut();
  tut.Setup(config.draggingTutMaskSize,
            m_gameController->ConvertWorldPositionToUIPosition(from) + config.draggingTutOffset);
  tut.SetActive(true);
}

void PhaseController::StopDraggingTut() {
  if (!seq) return;
  seq->Pause();
  handTut->SetActive(false);
  // SetActive hides the overlay without going through ClosePopUp, which would run a waiting
  // callback.
  m_gameController->Tut().SetActive(false);
}

void PhaseController::RemoveDraggingTut() {
  // Has to come before the reset, because without a tween it returns early and would leave the
  // hand visible.
  StopDraggingTut();
  if (seq) seq->Kill();
  seq.reset();
}

InstrumentController* PhaseController::FindInstrumentForTut() const {
  const auto tile = std::ranges::find_if(m_listInstrument, &InstrumentController::IsActive);
  return tile == m_listInstrument.end() ? nullptr : *tile;
}

CatController* PhaseController::FindCatForTut() const {
  // A cat is free while its Instrument() is null; the first such cat is taken.
  const auto cat = std::ranges::find(m_listCat, nullptr, &CatController::Instrument);
  return cat == m_listCat.end() ? nullptr : *cat;
}

}  // namespace Harlune::Purrloop

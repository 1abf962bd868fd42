/*
 * Builds the stage for one game, deals out the options turn by turn, and then moves both bands to
 * their battle places. PrepareNewGame fills the queue, the cat lists and the opponent's line-up,
 * which the later calls draw on. GetTurnInfo takes options from the front of the queue and
 * RestoreInstruments puts them back at the end. PrepareToBattle comes after the turns, and from
 * then on the scale and layer calls act on the two bands.
 */
#include "modes/veerway/stage/vey_phase_controller.h"

#include "core/game_manager.h"
#include "core/util/main_game_utils.h"
#include "engine/base/random.h"
#include "modes/purrloop/stage/performers.h"
#include "modes/veerway/vey_game_config.h"

namespace Harlune::Veerway {
namespace {

using Purrloop::InstrumentData;

const Vey_GameConfig& Config() { return *Vey_GameConfig::Instance(); }
// Needs a phase to have been made current beforehand.
const Purrloop::PhaseData& CurrentPhase() { return *GameManager::Instance().CurrentPhase(); }

InstrumentList Draw(const InstrumentList& pool, int count) {
  InstrumentList drawn;
  for (const int index : Random::Indices(static_cast<int>(pool.size()), count)) drawn.push_back(pool[index]);
  return drawn;
}

}  // namespace

Vey_PhaseController::Vey_PhaseController(const View& view)
    : m_catManager(view.catManager),
      m_stageTrans(view.stageTrans),
      m_instrumentSlotBG(view.instrumentSlotBG),
      m_catContent(view.catContent),
      m_optionContent(view.optionContent),
      m_leftInstrument(view.leftInstrument),
      m_rightInstrument(view.rightInstrument),
      m_catOnStage(view.catOnStage),
      m_leftSpeaker(view.leftSpeaker),
      m_rightSpeaker(view.rightSpeaker),
      m_mineStage(view.mineStage),
      m_opponentStage(view.opponentStage) {}

// Meant for one call per stage, as the cat lists are appended to. The fit runs before the cats are
// set up because the presenter's place and size are worked out from the fitted board and its
// parent's scale.
void Vey_PhaseController::PrepareNewGame(const Camera& mainCam, Vey_MainGameController& /*gameController*/,
                                         const Purrloop::PhaseData& opponentPhase) {
  ScaleContentsFitWithScreen(mainCam);
  GenerateInstruments();
  InitBattleSlotPositions(mainCam);
  InitCatsOnStage();
  ActiveSpeakers(false);
  // Drawn once and passed to both calls, so that the dances and stems loaded are those of the cats
  // on stage.
  const InstrumentList opponentInstruments = RandomOpponentInstruments(opponentPhase);
  InitOpponentCatsOnStage(opponentInstruments);
  m_catManager.Init();
  m_catManager.LoadOpponentAnimsAndClips(opponentPhase, opponentInstruments);
}

void Vey_PhaseController::RequireRoom(ContentCheck& check, int turns) const {
  // Counted from the children, since the list of cats is filled only during preparation.
  const auto cats = std::ranges::count_if(m_catContent.Children(),
                                          [](const Object* child) { return child->Get<Vey_CatController>(); });
  // GetTurnInfo looks up one cat by the index of each turn.
  check.Require(cats >= turns, "too few cats for the turns");
  // PrepareToBattle gives every cat a slot of its own.
  check.Require(m_mineStage.ChildCount() >= cats, "too few battle slots for the cats");
}

void Vey_PhaseController::ScaleContentsFitWithScreen(const Camera& mainCam) {
  Purrloop::FitStage(mainCam, m_stageTrans, m_instrumentSlotBG, m_catContent, 0.5f);
  Purrloop::FitTiles(m_instrumentSlotBG, m_catContent, m_optionContent, Vec3(0));
  // The same scale as the cats' own parent, so that they keep their size when they change over to
  // the battle slots.
  m_opponentStage.scale = m_mineStage.scale = m_catContent.scale;
  const float halfWidth = mainCam.orthographicSize * Purrloop::kDesignAspect;
  const Vec3 slot = Config().slotOptionPos;
  // The tiles' parents go to the left and right edges of the design's width, not of the actual
  // screen's.
  m_leftInstrument.GetObject().Parent()->position = {-halfWidth, slot.y, slot.z};
  m_rightInstrument.GetObject().Parent()->position = {halfWidth, slot.y, slot.z};
}

void Vey_PhaseController::GenerateInstruments() {
  InstrumentList pool;
  for (const InstrumentData& instrument : CurrentPhase().instruments) pool.push_back(&instrument);
  // Asking for as many as the pool holds turns the draw into a shuffle. The queue points into the
  // phase's own list, so the phase has to outlive it.
  m_listInstrumentData = Draw(pool, static_cast<int>(pool.size()));
}

Vey_PhaseController::TurnInfo Vey_PhaseController::GetTurnInfo(int indexTurn) {
  // A single leftover option stays in the queue: with five instruments and none restored, two
  // turns get a pair and the third gets nothing.
  if (m_listInstrumentData.size() < 2) return {};
  const TurnInfo turn{m_listInstrumentData[0], m_listInstrumentData[1],
                      m_listCat.at(static_cast<std::size_t>(indexTurn))};
  // The pair is copied into the result first, as erasing shifts the rest of the queue forward.
  m_listInstrumentData.erase(m_listInstrumentData.begin(), m_listInstrumentData.begin() + 2);
  return turn;
}

// Reads the options from the tiles, so it has to run before SetUp gives them new ones.
void Vey_PhaseController::RestoreInstruments() {
  m_listInstrumentData.push_back(m_leftInstrument.Data());
  m_listInstrumentData.push_back(m_rightInstrument.Data());
}

void Vey_PhaseController::InitCatsOnStage() {
  // Neighbouring cats get consecutive skin numbers from a random start: from 3, four cats take 3
  // to 6 and the presenter takes 7.
  int indexSkin = Random::Int(0, Purrloop::CatRestAnimation::TOTAL_SKIN);
  for (Object* child : m_catContent.Children()) {
    auto* cat = child->Get<Vey_CatController>();
    if (!cat) continue;
    cat->Init(m_catManager, indexSkin++);
    m_listCat.push_back(cat);
    m_listCatTrans.push_back(child);
  }
  // Only this list is reordered. The list of cats keeps the order of the children for the turns,
  // so an index into one does not fit the other.
  Purrloop::SortIntoDepth(m_listCatTrans);

  Object& presenter = CatOnStageTrans();
  presenter.position =
      MainGameUtils::isTablet() ? m_instrumentSlotBG.GetObject().position * Vec3(1, -1, 1) : Config().catOnStagePos;
  // Cancels the parent's scale: under a parent at 0.8 the presenter gets 1.25, and 0.8 * 1.25 = 1.
  presenter.scale = Vec2(1 / presenter.Parent()->scale.x);
  m_catOnStage.Init(m_catManager, indexSkin);
}

InstrumentList Vey_PhaseController::RandomOpponentInstruments(const Purrloop::PhaseData& opponentPhase) {
  // Dances and stems are kept by name, so no name may be in both bands.
  InstrumentList candidates;
  for (const InstrumentData& instrument : opponentPhase.instruments) {
    if (!CurrentPhase().FindInstrumentByName(instrument.name)) candidates.push_back(&instrument);
  }
  return Draw(candidates, Config().turnAmount);
}

void Vey_PhaseController::InitOpponentCatsOnStage(const InstrumentList& opponentInstruments) {
  const std::vector<Object*> slots = m_opponentStage.Children();
  // One index serves both lists, so a slot without a child also leaves its instrument unused, and
  // the shorter list sets the end.
  for (std::size_t i = 0; i < std::min(opponentInstruments.size(), slots.size()); ++i) {
    if (slots[i]->ChildCount() == 0) continue;
    Object& cat = slots[i]->Child(0);
    Purrloop::StandOn(*slots[i], cat);
    m_listOpponentCatTrans.push_back(&cat);
    if (auto* controller = cat.Get<Vey_OpponentCatController>()) {
      controller->Init(m_catManager, *opponentInstruments[i]);
      m_listOpponentCat.push_back(controller);
    }
  }
  m_opponentStage.SetActive(false);
}

void Vey_PhaseController::InitBattleSlotPositions(const Camera& mainCam) {
  SetUpSlotBattlePositions(m_mineStage, -1, mainCam);
  SetUpSlotBattlePositions(m_opponentStage, 1, mainCam);
}

void Vey_PhaseController::SetUpSlotBattlePositions(Object& slotParent, float direction, const Camera& mainCam) {
  std::vector<Object*> slots = slotParent.Children();
  const std::vector<Vec3> positions = GenerateBattleSlotPos(slotParent.ChildCount(), direction, mainCam);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->position = positions[i];
    // Mirrors the opponent's side: direction 1 gives a negative x scale, while the player's -1
    // gives a positive one.
    slots[i]->scale = Vec2(-direction, 1) * Config().battleSlotScale;
  }
  // Sorted last, once the slots have their heights.
  Purrloop::SortIntoDepth(slots);
}

// Splits the slots into two staggered rows, each place shifted at random by up to the range on
// both axes. An odd slot goes to the front row. With 7 slots and a row step of 1, front is 4 and
// top is 1.5, so the front row stands at 1.5, 0.5, -0.5 and -1.5, and the back row, half a step
// lower, at 1, 0 and -1.
std::vector<Vec3> Vey_PhaseController::GenerateBattleSlotPos(int totalSlot, float direction, const Camera& mainCam) {
  const Vey_GameConfig& config = Config();
  // In the stage's units, which are smaller than the world's on a tall phone.
  const float halfWidth = mainCam.orthographicSize * mainCam.Aspect() * Purrloop::HeightFactor(mainCam);
  const float range = config.battleSlotRandomRange;
  std::vector<Vec3> positions;
  const auto addRow = [&](int count, float ratioX, float topY) {
    for (int k = 0; k < count; ++k) {
      const float x = halfWidth * ratioX * direction + Random::Float(-range, range);
      const float y = topY - static_cast<float>(k) * config.battleSlotSizeY + Random::Float(-range, range);
      positions.emplace_back(x, y, 0);
    }
  };
  const int back = totalSlot / 2, front = totalSlot - back;
  const float top = static_cast<float>(front - 1) / 2 * config.battleSlotSizeY;
  addRow(front, config.ratioStartBattleSlotPosX, top);
  addRow(back, config.ratioStartBattleSlotPosX - config.deltaRatioSlotPosX, top - config.battleSlotSizeY / 2);
  return positions;
}

void Vey_PhaseController::ActiveSpeakers(bool isActive) {
  for (Skeleton* speaker : {&m_leftSpeaker, &m_rightSpeaker}) Purrloop::RunSpeaker(*speaker, isActive);
}

void Vey_PhaseController::PrepareToBattle() {
  // The cats leave first: hiding them with the stage would stop their stems.
  for (int slot = 0; Object * cat : m_listCatTrans) Purrloop::StandOn(m_mineStage.Child(slot++), *cat);
  m_stageTrans.Parent()->SetActive(false);
  // Shown before its cats take up their instruments, since a hidden stage would not keep their
  // stems running.
  m_opponentStage.SetActive(true);
  for (Vey_OpponentCatController* cat : m_listOpponentCat) cat->AddInstrument();
}

// Scales the cats and not their slots, so the slots keep their own scale and the mirroring of the
// opponent's side.
void Vey_PhaseController::SetScaleBattleTeams(Vec2 mineScale, Vec2 opponentScale) {
  for (Object* cat : m_listCatTrans) cat->scale = mineScale;
  for (Object* cat : m_listOpponentCatTrans) cat->scale = opponentScale;
}

void Vey_PhaseController::ChangeLayerTeams(float mineOffsetZ, float opponentOffsetZ) {
  m_mineStage.position = {0, 0, mineOffsetZ};
  m_opponentStage.position = {0, 0, opponentOffsetZ};
}

}  // namespace Harlune::Veerway

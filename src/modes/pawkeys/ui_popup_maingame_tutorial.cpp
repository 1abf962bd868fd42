/*
 * Points a hand at the start tile, and later at the next tile to tap, with the tip that belongs to
 * each. Setup has to store the game controller before NextTutorial uses it.
 */
#include "modes/pawkeys/ui_popup_maingame_tutorial.h"

#include "engine/scene/scene_tree.h"
#include "modes/pawkeys/board/note_start.h"
#include "modes/pawkeys/board/velmora_game_play.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/screen/ui_extensions.h"

namespace Harlune::Velmora {

void UIPopupMaingameTutorial::Setup(VelmoraGamePlay& gameController) {
  m_gameController = &gameController;
  TutorialStart();
}

void UIPopupMaingameTutorial::TutorialStart() {
  if (const auto* start = FindFirst<NoteStart>()) PointAt(start->GetObject().WorldPosition(), 0);
}

void UIPopupMaingameTutorial::NextTutorial() {
  const NoteSimple* next = m_gameController->GetNoteNeedTouch();
  // A tile's position is on its lower edge, so half a height up is its middle.
  if (next) PointAt(next->GetObject().WorldPosition() + Vec3(0, VelmoraGamePlay::DEFAULT_SIZE_TILE_Y / 2, 0), 1);
}

void UIPopupMaingameTutorial::PointAt(Vec3 world, int tip) {
  // The hand is placed in the pop-up canvas, so the tile's world position is converted first.
  handObj.SetWorldPosition(UIExtensions::WorldToUISpace(UIPopUpManager::Instance().PopupCanvas, world));
  txtTip[0]->SetActive(tip == 0);
  txtTip[1]->SetActive(tip == 1);
}

void UIPopupMaingameTutorial::OnUpdate() {
  if (Input::PointerWentDown()) ClosePopUp(false, false);
}

}  // namespace Harlune::Velmora

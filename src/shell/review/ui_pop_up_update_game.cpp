/*
 * Takes the page address from the remote config at each use. Every show decides anew whether the
 * update button is visible, and a press opens the page, logs the click and then closes, so the
 * close event follows the click event.
 */
#include "shell/review/ui_pop_up_update_game.h"

#include "analytics/tracking_manager.h"
#include "core/game_manager.h"
#include "engine/host/platform.h"

namespace Harlune {
namespace {

const std::string& NewVersionPage() { return GameManager::Instance().RemoteConfigData().URLNewGame; }

}  // namespace

void UIPopUpUpdateGame::UpdateView() { m_btnUpdate.SetActive(IsWebAddress(NewVersionPage())); }

void UIPopUpUpdateGame::OnButtonUpdate() {
  Platform::Get().OpenUrl(NewVersionPage());
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_UPDATE_GAME_CLICK);
  ClosePopUp();
}

void UIPopUpUpdateGame::TrackingShowPopup() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_UPDATE_GAME_SHOW);
}

void UIPopUpUpdateGame::TrackingClosePopup() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_UPDATE_GAME_CLOSE);
}

}  // namespace Harlune

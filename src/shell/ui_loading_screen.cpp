/*
 * Shows and hides the busy overlay, and animates it on each update while it is up. Showing it
 * stores a success and a failure action; hiding it drops both and runs at most one. It closes on
 * request, on the arrival of a scene or by a timeout, and m_keepLoading holds off the last two.
 */
#include "shell/ui_loading_screen.h"

#include "engine/host/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "shell/script_localization.h"
#include "shell/views/busy_view.h"

namespace Harlune {
namespace {

constexpr float kSpinnerSpeed = -100;  // degrees per second
constexpr int kMostDots = 3;

}  // namespace

void UILoadingScreen::InitSingleton() {
  if (std::string term = ScriptLocalization::LOADING(); !term.empty()) TEXT_LOADING = std::move(term);
  const View view = BuildBusyOverlay(*this);
  m_loadingObj = view.overlay;
  m_loadingCircle = view.circle;
  m_txtLoading = view.text;
  m_btnCancle = view.cancel;
  m_adsNotice = view.adsNotice;
  m_loadingObj->SetActive(false);
  m_txtLoading->text = TEXT_LOADING;
  // Closes without running either action, since OffLoadingScreen gets no arguments here.
  Scenes::Loaded().Connect(*this, [this](int) {
    if (IsLoading() && !m_keepLoading) OffLoadingScreen();
  });
}

void UILoadingScreen::OnLoadingScreen(bool keepLoading, bool isAdsNotice) {
  m_keepLoading = keepLoading;
  OnLoadingScreen(nullptr, nullptr, false);
  m_adsNotice->SetActive(isAdsNotice);
}

void UILoadingScreen::OnLoadingScreen(Action loadingSuccess, Action loadingFailed, bool showButtonCancel) {
  m_totalTimeWait = 0;
  m_loadingSuccess = std::move(loadingSuccess);
  m_loadingFailed = std::move(loadingFailed);
  m_loadingObj->SetActive(true);
  m_btnCancle->SetActive(showButtonCancel);
}

void UILoadingScreen::OffLoadingScreen(bool hasActionLoading, bool resultAction) {
  m_loadingObj->SetActive(false);
  // Cleared first: the action may show the overlay again with new ones.
  const Action success = std::exchange(m_loadingSuccess, nullptr), failure = std::exchange(m_loadingFailed, nullptr);
  const Action& result = resultAction ? success : failure;
  if (hasActionLoading && result) result();
}

void UILoadingScreen::OnUpdate() {
  if (!IsLoading()) return;
  m_timeCount += Time::RealDelta();
  m_totalTimeWait += Time::RealDelta();
  if (m_timeCount >= m_timeAnimation) {
    m_timeCount = 0;
    // Runs 0, 1, 2, 3 and back to 0, so the text ends in three dots at most.
    m_dotLoadingText = (m_dotLoadingText + 1) % (kMostDots + 1);
    m_txtLoading->text = TEXT_LOADING + std::string(static_cast<std::size_t>(m_dotLoadingText), '.');
  }
  m_loadingCircle->rotation += kSpinnerSpeed * Time::RealDelta();
  // With a cancel button the player decides when to stop, so the timeout applies only without one.
  // It counts as a failure and runs that action.
  if (!m_btnCancle->IsActiveSelf() && !m_keepLoading && m_totalTimeWait >= MAX_TIME_LOADING) {
    OffLoadingScreen(true, false);
  }
}

}  // namespace Harlune

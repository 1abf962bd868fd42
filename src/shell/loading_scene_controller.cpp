/*
 * Drives the loading scene until its target takes over. OnStart runs the scene manager's action,
 * if there is one, and starts LoadTarget, which waits for that action's success event before it
 * loads the target in the background. Meanwhile OnUpdate shows the progress of the download or of
 * the scene. A failure or a cancel swaps the loading view for the failure panel and leaves the
 * routine waiting.
 */
#include "shell/loading_scene_controller.h"

#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/storage/storage_manager.h"
#include "engine/host/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "shell/hl_scene_manager.h"

namespace Harlune {
namespace {

constexpr float kFirstVisitSeconds = 2;

struct FailureWords {
  const char* title;
  const char* reason;
};

FailureWords WordsFor(DownloadFailure failure) {
  switch (failure) {
    case DownloadFailure::Cancelled:
      return {"Download stopped", "You stopped the download.\nReload to try again."};
    case DownloadFailure::Refused:
      return {"Song can't be played", "This song can't be played.\nPlease choose another song."};
    case DownloadFailure::Unavailable:
      return {"Download failed", "This song isn't available now.\nPlease try again later."};
    case DownloadFailure::DiskFull:
      return {"Download failed", "There is no room for the song.\nFree some space and reload."};
    // Breaks out to the general words after the switch, which a value outside the enum would get
    // too.
    case DownloadFailure::Connection:
      break;
  }
  return {"Download failed", "The song could not be loaded.\nPlease check your connection."};
}

}  // namespace

LoadingSceneController::LoadingSceneController(const View& view)
    : m_objLoading(view.loading),
      m_imgLoadingPercent(view.bar.fill),
      m_txtLoadingPercent(view.bar.label),
      m_objCancel(view.cancel),
      m_objLoadingFailed(view.failed),
      m_txtFailedTitle(view.failedTitle),
      m_txtFailedReason(view.failedReason) {}

void LoadingSceneController::OnStart() {
  // The exchange returns the old flag and marks the scene as visited. A first visit starts at -2,
  // so the frame times must add up to 2 seconds to reach MIN_TIME_LOADING, which is 0; a later
  // visit starts at 0 and has no such wait.
  m_timeLoading = std::exchange(*m_isFirstTimeLoading, true) ? 0 : -kFirstVisitSeconds;
  // A copy, so the action can go on running even if a LoadScene call within it replaces the stored
  // one.
  if (const Action action = HLSceneManager::Instance().LoadingAction()) {
    // Both listeners and the flags are in place before the action runs, so an answer sent from
    // within it is heard too.
    RegisterListener(*this, HLEventID::LoadSongFailed, &LoadingSceneController::LoadingFailed);
    RegisterListener(*this, HLEventID::LoadSongSuccess, &LoadingSceneController::LoadingSuccess);
    m_isWaitLoadingAction = m_isShowDownloadPercent = true;
    action();
  }
  StartRoutine(LoadTarget());
}

void LoadingSceneController::OnDisable() {
  // Without an action no listener was registered, so there is none to remove.
  if (!m_isWaitLoadingAction) return;
  RemoveListener(*this, HLEventID::LoadSongFailed, &LoadingSceneController::LoadingFailed);
  RemoveListener(*this, HLEventID::LoadSongSuccess, &LoadingSceneController::LoadingSuccess);
}

Routine LoadingSceneController::LoadTarget() {
  while (IsWaitingForAction()) co_await NextFrame();
  Resources::UnloadUnused();
  const auto load = Scenes::LoadAsync(HLSceneManager::Instance().NewTargetScene);
  load->allowActivation = false;
  while (!load->isDone) {
    m_timeLoading += Time::Delta();
    m_loadingScenePercent = load->progress;
    // The wait is checked again here because ShowFailure clears m_isLoadingDone. Without that, a
    // failure or cancel that comes after the first loop would still be followed by the change of
    // scene.
    if (load->progress >= SceneLoad::kReady && m_timeLoading >= MIN_TIME_LOADING && !IsWaitingForAction()) {
      load->allowActivation = true;
    }
    co_await NextFrame();
  }
}

void LoadingSceneController::OnUpdate() {
  // With an action the bar stays on the download's progress to the end, as nothing clears
  // m_isShowDownloadPercent; the scene's own progress shows only on visits without one.
  SetupPercent(m_isShowDownloadPercent ? SoundManager::Instance().CurrentDownloadProcess : m_loadingScenePercent);
  m_objCancel.SetActive(IsWaitingForAction());
}

void LoadingSceneController::SetupPercent(float percent) {
  // The bar takes the fraction itself, while the label cuts it down to whole percent: 0.756 shows
  // as 75%.
  m_imgLoadingPercent.fillAmount = percent;
  m_txtLoadingPercent.text = LoadingText(percent);
}

void LoadingSceneController::LoadingSuccess(const EventParam&) {
  if (!m_isCancelled) m_isLoadingDone = true;
}

void LoadingSceneController::LoadingFailed(const EventParam&) {
  // After a cancel, a failure event keeps the words for a cancel instead of those for the last
  // load failure.
  ShowFailure(m_isCancelled ? DownloadFailure::Cancelled : SoundManager::Instance().LastLoadFailure());
}

void LoadingSceneController::ShowFailure(DownloadFailure failure) {
  const auto [title, reason] = WordsFor(failure);
  m_txtFailedTitle.text = title;
  m_txtFailedReason.text = reason;
  m_isLoadingDone = false;
  m_objLoading.SetActive(false);
  m_objLoadingFailed.SetActive(true);
}

// Goes straight to Scenes, since HLSceneManager::LoadScene would replace the stored action and
// target. Both are still there, so the new visit runs the same load again.
void LoadingSceneController::OnButtonReload() { Scenes::Load(SceneID::LoadingScene); }
void LoadingSceneController::OnButtonBack() { HLSceneManager::Instance().LoadScene(SceneID::MenuHome); }
// The panel comes at once: a chart's download, which reports no progress, cannot be cancelled, and runs on unheeded.
void LoadingSceneController::OnButtonCancelDownload() {
  StorageManager::Instance().CancelDownloadFile();
  m_isCancelled = true;
  ShowFailure(DownloadFailure::Cancelled);
}

}  // namespace Harlune

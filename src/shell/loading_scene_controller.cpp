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

}  // namespace

LoadingSceneController::LoadingSceneController(const View& view)
    : m_objLoading(view.loading),
      m_imgLoadingPercent(view.bar.fill),
      m_txtLoadingPercent(view.bar.label),
      m_objCancel(view.cancel),
      m_objLoadingFailed(view.failed) {}

void LoadingSceneController::OnStart() {
  m_timeLoading = std::exchange(*m_isFirstTimeLoading, true) ? 0 : -kFirstVisitSeconds;
  if (const Action action = HLSceneManager::Instance().LoadingAction()) {
    RegisterListener(*this, HLEventID::LoadSongFailed, &LoadingSceneController::LoadingFailed);
    RegisterListener(*this, HLEventID::LoadSongSuccess, &LoadingSceneController::LoadingSuccess);
    m_isWaitLoadingAction = m_isShowDownloadPercent = true;
    action();
  }
  StartRoutine(LoadTarget());
}

void LoadingSceneController::OnDisable() {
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
    if (load->progress >= SceneLoad::kReady && m_timeLoading >= MIN_TIME_LOADING && !IsWaitingForAction()) {
      load->allowActivation = true;
    }
    co_await NextFrame();
  }
}

void LoadingSceneController::OnUpdate() {
  SetupPercent(m_isShowDownloadPercent ? SoundManager::Instance().CurrentDownloadProcess : m_loadingScenePercent);
  m_objCancel.SetActive(IsWaitingForAction());
}

void LoadingSceneController::SetupPercent(float percent) {
  m_imgLoadingPercent.fillAmount = percent;
  m_txtLoadingPercent.text = LoadingText(percent);
}

void LoadingSceneController::LoadingSuccess(const EventParam&) { m_isLoadingDone = true; }

void LoadingSceneController::LoadingFailed(const EventParam&) {
  m_isLoadingDone = false;
  m_objLoading.SetActive(false);
  m_objLoadingFailed.SetActive(true);
}

void LoadingSceneController::OnButtonReload() { Scenes::Load(SceneID::LoadingScene); }
void LoadingSceneController::OnButtonBack() { HLSceneManager::Instance().LoadScene(SceneID::MenuHome); }
void LoadingSceneController::OnButtonCancelDownload() { StorageManager::Instance().CancelDownloadFile(); }

}  // namespace Harlune

#pragma once

#include "core/events/event_handler.h"
#include "core/storage/storage_controller.h"
#include "shell/loading_bar.h"

namespace Harlune {

// Waits for the scene manager's loading action, if there is one, then loads its target scene.
class LoadingSceneController : public Component {
 public:
  static constexpr float MIN_TIME_LOADING = 0;  // seconds

  struct View {
    Object& loading;
    LoadingBar bar;
    Object& cancel;  // shown only while there is a song to wait for
    Object& failed;
    Text& failedTitle;
    Text& failedReason;
  };

  explicit LoadingSceneController(const View& view);

  void OnButtonReload();
  void OnButtonBack();
  void OnButtonCancelDownload();
  void SetupPercent(float percent);
  void LoadingSuccess(const EventParam& sender);
  void LoadingFailed(const EventParam& sender);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  Routine LoadTarget();
  bool IsWaitingForAction() const { return m_isWaitLoadingAction && !m_isLoadingDone; }
  void ShowFailure(DownloadFailure failure);

  static inline AppValue<bool> m_isFirstTimeLoading;  // the scene has been visited
  Object& m_objLoading;
  Image& m_imgLoadingPercent;
  Text& m_txtLoadingPercent;
  Object& m_objCancel;
  Object& m_objLoadingFailed;
  Text& m_txtFailedTitle;
  Text& m_txtFailedReason;
  float m_timeLoading = 0;
  bool m_isWaitLoadingAction = false;
  bool m_isLoadingDone = false;
  bool m_isShowDownloadPercent = false;
  bool m_isCancelled = false;  // by the player, who is not taken on to the game after that
  float m_loadingScenePercent = 0;
};

}  // namespace Harlune

#pragma once

#include <string>

#include "core/singleton_component.h"

namespace engine {
class Text;
}

namespace Harlune {

// Covers the screen while the game waits for something that shows no progress. It runs on real time.
class UILoadingScreen : public SingletonComponent<UILoadingScreen> {
 public:
  static constexpr float MAX_TIME_LOADING = 10;  // seconds

  struct View {
    Object* overlay;
    Object* circle;
    Text* text;
    Object* cancel;
    Object* adsNotice;
  };

  // With `keepLoading` it stays through scene loads and never closes by itself.
  void OnLoadingScreen(bool keepLoading = false, bool isAdsNotice = false);
  void OnLoadingScreen(Action loadingSuccess, Action loadingFailed, bool showButtonCancel);
  // With `hasActionLoading` it runs the stored success or failure action, as `resultAction` says.
  void OffLoadingScreen(bool hasActionLoading = false, bool resultAction = false);
  void OnButtonCancle() { OffLoadingScreen(true, false); }
  bool IsLoading() const { return m_loadingObj->IsActiveSelf(); }

 private:
  void InitSingleton() override;
  void OnUpdate() override;

  Object* m_loadingObj = nullptr;
  Object* m_loadingCircle = nullptr;
  Text* m_txtLoading = nullptr;
  Object* m_btnCancle = nullptr;
  Object* m_adsNotice = nullptr;
  std::string TEXT_LOADING = "Loading ";
  bool m_keepLoading = false;
  float m_timeAnimation = 0.3f;  // seconds between dots
  float m_timeCount = 0;
  int m_dotLoadingText = 0;
  float m_totalTimeWait = 0;
  Action m_loadingSuccess, m_loadingFailed;
};

}  // namespace Harlune

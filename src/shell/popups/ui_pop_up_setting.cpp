/*
 * Connects the settings popup to the managers that hold the settings. Each switch handler changes
 * the setting in its manager and draws the state that the manager returns, so the popup keeps no
 * copy of its own. The link buttons open addresses that are read anew at each press.
 */
#include "shell/popups/ui_pop_up_setting.h"

#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/records/phase_data.h"
#include "engine/host/platform.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune::Purrloop {
namespace {

const std::string& StorePage() { return GameManager::Instance().RemoteConfigData().URLGame; }

void OpenPage(const std::string& url) {
  SoundManager::Instance().PlayButtonSound();
  Platform::Get().OpenUrl(url);
}

}  // namespace

void UI_PopUp_Setting::Open() {
  SoundManager::Instance().PlayButtonSound();
  UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::UI_PopUp_Setting);
}

void UI_PopUp_Setting::OnFirstShow() {
  UIPopUp::OnFirstShow();
  // Read once, on the first show; after that only this popup's own handlers redraw the switches.
  m_btnMusic.Show(SoundManager::Instance().IsMusicOn());
  m_btnSound.Show(SoundManager::Instance().IsSoundOn());
  m_btnVibrate.Show(GameManager::Instance().IsVibration());
}

void UI_PopUp_Setting::UpdateView() {
  // Runs at each show, so a link whose address has changed since then appears or goes.
  m_showLinks(
      {IsWebAddress(StorePage()), IsWebAddress(PL_Constant::URL_TERM()), IsWebAddress(PL_Constant::URL_POLICY())});
}

void UI_PopUp_Setting::OnButtonMusic() {
  m_btnMusic.Show(SoundManager::Instance().ChangeMusicSetting());
  PostEvent(*this, PL_EventID::OnChangedMusicSetting);
}

void UI_PopUp_Setting::OnButtonSound() { m_btnSound.Show(SoundManager::Instance().ChangeSoundSetting()); }

void UI_PopUp_Setting::OnButtonVibrate() {
  m_btnVibrate.Show(GameManager::Instance().ChangeViabrtionSetting());
  // Comes after the change, so it runs under the new setting.
  GameManager::Instance().OnTriggerVibration();
}

void UI_PopUp_Setting::OnBtnRate() { OpenPage(StorePage()); }
void UI_PopUp_Setting::OnBtnTermsOfService() { OpenPage(PL_Constant::URL_TERM()); }
void UI_PopUp_Setting::OnBtnPolicy() { OpenPage(PL_Constant::URL_POLICY()); }

}  // namespace Harlune::Purrloop

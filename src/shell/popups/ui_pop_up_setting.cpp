#include "shell/popups/ui_pop_up_setting.h"

#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/hl_game_config.h"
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
  m_view.music.Show(SoundManager::Instance().IsMusicOn());
  m_view.sound.Show(SoundManager::Instance().IsSoundOn());
  m_view.vibrate.Show(GameManager::Instance().IsVibration());
}

void UI_PopUp_Setting::UpdateView() {
  const HLGameConfig& config = HLGameConfig::Instance();
  m_view.showLinks({IsWebAddress(StorePage()), IsWebAddress(config.URLTerm), IsWebAddress(config.URLPolicy)});
}

void UI_PopUp_Setting::OnButtonMusic() {
  m_view.music.Show(SoundManager::Instance().ChangeMusicSetting());
  PostEvent(*this, PL_EventID::OnChangedMusicSetting);
}

void UI_PopUp_Setting::OnButtonSound() { m_view.sound.Show(SoundManager::Instance().ChangeSoundSetting()); }

void UI_PopUp_Setting::OnButtonVibrate() {
  m_view.vibrate.Show(GameManager::Instance().ChangeViabrtionSetting());
  GameManager::Instance().OnTriggerVibration();
}

void UI_PopUp_Setting::OnBtnRate() { OpenPage(StorePage()); }
void UI_PopUp_Setting::OnBtnTermsOfService() { OpenPage(HLGameConfig::Instance().URLTerm); }
void UI_PopUp_Setting::OnBtnPolicy() { OpenPage(HLGameConfig::Instance().URLPolicy); }

}  // namespace Harlune::Purrloop

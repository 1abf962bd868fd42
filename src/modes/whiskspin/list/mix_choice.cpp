/*
 * Turns a press on a mix into a run, at once or after a rewarded video. Ownership is not checked
 * here, so the caller picks the function that fits the mix.
 */
#include "modes/whiskspin/list/mix_choice.h"

#include "ads/ads_manager.h"
#include "audio/sound_manager.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/profile/profile_manager.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune::Whiskspin {

void OpenListOfMixes() {
  SoundManager::Instance().PlayButtonSound();
  UIPopUpManager::Instance().CreatePopUp(GameDataFilePath::WHISKSPIN_POPUP_LISTMUSIC);
}

void ChooseMix(const MusicDJDataModel& musicDJ) {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().PlayMusicDJ(musicDJ);
}

void ChooseMixByVideo(const Owner& caller, const MusicDJDataModel& musicDJ) {
  SoundManager::Instance().PlayButtonSound();
  // Unlocking comes before playing, so the mix is owned by the time the run is requested. The mix
  // is captured by reference, so its record has to outlive the video.
  const auto unlockAndPlay = [&musicDJ] {
    ProfileManager::Instance().UnlockMusicDJ(musicDJ);
    GameManager::Instance().PlayMusicDJ(musicDJ);
  };
  AdsManager::Instance().ViewRewardedVideo(caller, unlockAndPlay, nullptr, AdsManager::UNLOCK_MUSICDJ);
}

}  // namespace Harlune::Whiskspin

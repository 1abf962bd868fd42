#pragma once

namespace Harlune {

// None of these carries a payload.
enum class HLEventID {
  None = 0,
  DeeplinkOpen = 1,
  FirebaseInitSuccess = 2,
  FirebaseLoadRemoteCompleted = 3,
  FirebaseSignInSuccess = 4,
  FirebaseSignOut = 5,
  FirebaseGetUserDatabaseSuccess = 6,
  FirebaseGetUserDatabaseFailed = 7,
  FirebaseSyncDataSuccess = 8,
  FacebookInitSuccess = 9,
  FacebookLoadAvatarSuccess = 10,
  FacebookLogInFailed = 11,
  FacebookLogInSuccess = 12,
  FacebookLogOut = 13,
  AdsStatusChange = 14,
  AdsSDKInitSuccess = 15,
  AdsStartWaitToShow = 16,
  AdsWaitCompleted = 17,
  DownloadSongFailed = 22,
  LoadSongDownloadStart = 23,
  LoadSongSuccess = 24,
  LoadSongFailed = 25,
  LoadSongMP3Success = 26,
  AchievementDisplayStatus = 27,
  CoinChanged = 28,
  ListSongRefresh = 29,
  GetLeaderboardSong = 30,
};

namespace PL_EventID {
inline constexpr char OnUnlockedNewInstrument[] = "On_Unlocked_New_Instrument";
inline constexpr char OnChangedMusicSetting[] = "On_Changed_Music_Setting";
inline constexpr char OnPreviewCombo[] = "On_Preview_Combo";    // the combo's tiles that stand on cats
inline constexpr char OnStartDragging[] = "On_Start_Dragging";  // DraggingState
}  // namespace PL_EventID

namespace PawkeysEventID {
inline constexpr char User_StarCollected[] = "User_StarCollected";
inline constexpr char UpdateSongPreview[] = "UpdateSongPreview";  // the song, and whether it plays
inline constexpr char PT_LoadSongCompleted[] = "PT_LoadSongCompleted";
inline constexpr char PT_IngamePressNote[] = "PT_IngamePressNote";  // int
inline constexpr char PT_HoldNote[] = "PT_HoldNote";                // int
inline constexpr char PT_ExitNoteHold[] = "PT_ExitNoteHold";        // int
inline constexpr char PT_OnIncreaseScore[] = "PT_OnIncreaseScore";  // int: the score, or nothing
inline constexpr char PT_GameOver[] = "PT_GameOver";
}  // namespace PawkeysEventID

namespace Whiskspin::DJ_EventID {
inline constexpr char OnTouchInstrument[] = "on_touch_instrument";      // the instrument's name, and its rating
inline constexpr char OnMissingInstrument[] = "on_missing_instrument";  // the instrument's controller
inline constexpr char OnShowTouchingTut[] = "on_show_touching_tut";     // the instrument's controller
inline constexpr char OnListenMusicDJ[] = "on_listen_music_dj";         // the mix, and whether it plays
inline constexpr char OnUnlockMusicDJ[] = "on_unlock_music_dj";
}  // namespace Whiskspin::DJ_EventID

}  // namespace Harlune

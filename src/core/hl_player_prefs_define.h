/*
 * Gives readers and writers of the stored settings one spelling for each key, and wraps the two
 * tutorial flags as booleans. The texts are what devices already hold: if one is changed, the
 * value stored under the old key is no longer found. Odd spellings in them therefore have to stay.
 */
#pragma once

#include "engine/storage/prefs.h"

// The keys of the stored settings.
namespace Harlune::HLPlayerPrefsDefine {

inline constexpr char MUSIC_STATUS[] = "music_status";
inline constexpr char SOUND_STATUS[] = "sound_status";
// 1 means on; GameManager also takes a missing value as on.
inline constexpr char VIBRATION_STATUS[] = "vibration_status";
// Holds the last Pawkeys song; the other song modes use the YB key, so each side resumes its own.
inline constexpr char LAST_SONG_ID[] = "last_song_id";
inline constexpr char YB_LAST_SONG_ID[] = "yb_last_song_id";
inline constexpr char DJ_LAST_MUSIC_PLAYED[] = "dj_last_music_played";
inline constexpr char PL_IS_COMPLETED_TUT[] = "pl_is_completed_tut";
inline constexpr char DJ_IS_COMPLETED_TUT[] = "dj_is_completed_tut";
inline constexpr char PT_CURENT_THEMES_INGAME[] = "pt_curent_themes_ingame";
inline constexpr char FIRST_TIME_JOIN_GAME[] = "first_time_join_game";
// Song 7, for example, has the key "play_song_with_order_7".
inline constexpr char PLAY_SONG_WITH_ORDER_[] = "play_song_with_order_";  // + a song id
inline constexpr char MAX_INDEX_OF_SONG[] = "max_index_of_song";
inline constexpr char DAILY_ACHIEVEMENTS[] = "daily_achievements";
inline constexpr char DAILY_SHOW_RATE_US[] = "daily_show_rate_us";
inline constexpr char DAILY_REWARD_SHOW[] = "daily_reward_show";
inline constexpr char GM_COUNTRY_CODE[] = "gm_country_code";
inline constexpr char USER_ADS_CONSENT[] = "user_ads_consent";
inline constexpr char FIRST_TIME_JOINGAME_SHOW_ADS[] = "first_time_joingame_show_ads";
inline constexpr char FIRST_TIME_CHECK_CONSENT[] = "first_time_check_consent";
inline constexpr char FIRST_TIME_PLAY_GAME[] = "first_time_play_game";
inline constexpr char FIRST_TIME_END_GAME[] = "first_time_end_game";
// The constant and its text are spelt differently, so a search for one does not find the other.
inline constexpr char FIRST_TIME_ACTON_AFTER_PLAY_GAME[] = "first_time_action_after_play_game";
inline constexpr char DAILY_REWARD_DAY[] = "daily_reward_day";

// Any value but 0 counts as completed; the setter below stores 1 or 0.
inline bool PLIsCompletedTut() { return engine::Prefs::GetInt(PL_IS_COMPLETED_TUT) != 0; }
inline void SetPLIsCompletedTut(bool completed) { engine::Prefs::SetInt(PL_IS_COMPLETED_TUT, completed); }
inline bool DJIsCompletedTut() { return engine::Prefs::GetInt(DJ_IS_COMPLETED_TUT) != 0; }
inline void SetDJIsCompletedTut(bool completed) { engine::Prefs::SetInt(DJ_IS_COMPLETED_TUT, completed); }

}  // namespace Harlune::HLPlayerPrefsDefine

/*
 * Holds the names under which the game modes and the app find their resources and saved data, as
 * constants shared by all the code that includes them. Some are complete, some are prefixes
 * awaiting a number, and some are templates with tokens in braces. ThemeResourcePath fills in the
 * theme token; the number prefixes and the other tokens are left to the caller.
 */
#pragma once

#include <string>

#include "core/util/strings.h"

// Resource paths and save-file names. A path that ends in a space or an underscore is completed with a number, and a
// token in braces is replaced (see ReplaceAll).
namespace Harlune::GameDataFilePath {

// Purrloop
inline constexpr char INDEX[] = "{index}";
inline constexpr char PL_GAME_CONFIG[] = "Purrloop/PurrloopConfig";
// The trailing space is part of the name: phase 3 is "Purrloop/PhaseData/Phase 3". Make a
// std::string before adding the number, since PHASE_PATH + 3 on the bare array moves the pointer
// and yields "rloop/PhaseData/Phase ".
inline constexpr char PHASE_PATH[] = "Purrloop/PhaseData/Phase ";
inline constexpr char BG_PURRLOOP_PATH[] = "Purrloop/Textures/Background/bg ";
// The number stands in the middle here, so it is a token and not a suffix. With INDEX replaced by
// 3 this is "Purrloop/Anims/Phase 3/", a folder to which a name can be added directly.
inline constexpr char CAT_INSTRUMENT_ANIM_PATH[] = "Purrloop/Anims/Phase {index}/";
inline constexpr char PHASE_SOUND_PATH[] = "Purrloop/Audios/Phase ";
inline constexpr char PHASE_PREFAB_PATH[] = "Purrloop/Prefabs/MainGame/Phase ";
inline constexpr char UI_PopUp_Help[] = "Purrloop/Prefabs/PopUp/UI_PopUp_Help";
inline constexpr char UI_PopUp_RateUs[] = "Purrloop/Prefabs/PopUp/UI_PopUp_Setting";
inline constexpr char UI_PopUp_Setting[] = "Purrloop/Prefabs/PopUp/UI_PopUp_Setting";
inline constexpr char UI_PopUp_Congratulate[] = "Purrloop/Prefabs/PopUp/UI_PopUp_Congratulate";
inline constexpr char UI_PopUp_UnlockNewLevel[] = "Purrloop/Prefabs/PopUp/UI_PopUp_UnlockNewLevel";

// Whiskspin
inline constexpr char WHISKSPIN_LISTMUSICDJ_PATH[] = "ListMusicDJ";
// Both tokens must be replaced: phase 2 and index 5 give "Whiskspin/MusicData/Phase 2/Music 5".
// They are capitalised, so INDEX, which is spelled "{index}", is not the token to pass for them.
inline constexpr char WHISKSPIN_MUSICDJDATA_PATH[] = "Whiskspin/MusicData/Phase {Phase}/Music {Index}";
// Takes the same two tokens as the data path above, but the last part is "Mix" instead of "Music",
// so one cannot be derived from the other by changing the folder alone.
inline constexpr char WHISKSPIN_MUSIC_CLIP_PATH[] = "Whiskspin/Music/Phase {Phase}/Mix {Index}";
inline constexpr char WHISKSPIN_ANIM_PATH[] = "Whiskspin/Anims/Phase {Phase}/";
// A prefix again, unlike the animation path above it, which carries its phase as a token.
inline constexpr char WHISKSPIN_THEME_PATH[] = "Whiskspin/Prefabs/MainGame/Phase ";
inline constexpr char WHISKSPIN_POPUP_LISTMUSIC[] = "Whiskspin/Prefabs/PopUp/UI_PopUp_ListMusicWhiskspin";
inline constexpr char WHISKSPIN_POPUP_CONTINUE[] = "Whiskspin/Prefabs/PopUp/UI_PopUp_Continue";
inline constexpr char WHISKSPIN_POPUP_RESULT[] = "Whiskspin/Prefabs/PopUp/UI_PopUp_Result";
inline constexpr char WHISKSPIN_POPUP_TUT[] = "Whiskspin/Prefabs/PopUp/UI_PopUp_Tut";

// Pawkeys
inline constexpr char USER_PROFILE_DATABASE[] = "Database/UserProfileData";
inline constexpr char THEME_IN_GAME_DATABASE[] = "Database/ThemesInGameDatabase";
inline constexpr char THEMES_INGAME_CAT_PATH[] = "ThemesInGameCat";
inline constexpr char PK_POPUP_LISTSONG[] = "Pawkeys/Prefabs/PopUp/UI_PopUp_ListSong";
inline constexpr char PK_POPUP_PKRESULT[] = "Pawkeys/Prefabs/PopUp/UI_PopUp_PKResult";

// Veerway
inline constexpr char VEY_GAME_CONFIG[] = "Veerway/VeerwayConfig";
inline constexpr char VEY_PREFAB_MAINGAME_PHASE[] = "Veerway/Prefabs/MainGame/Phase ";
// Ends in an underscore where the prefab prefix ends in a space: phase 4 is "BattleBG_Phase_4"
// here but "Phase 4" there.
inline constexpr char VEY_BATTLE_BG[] = "Veerway/Textures/BattleBG/BattleBG_Phase_";
inline constexpr char VEY_POPUP_VEYLISTPHASE[] = "Veerway/Prefabs/PopUp/UI_PopUp_VeyListPhase";
inline constexpr char VEY_POPUP_VEYWIN[] = "Veerway/Prefabs/PopUp/UI_PopUp_VeyWin";
inline constexpr char VEY_POPUP_VEYLOSE[] = "Veerway/Prefabs/PopUp/UI_PopUp_VeyLose";

// Yumble
inline constexpr char YB_POPUP_YBRESULT[] = "Yumble/Prefabs/PopUp/UI_PopUp_YBResult";
// For a theme named "neon" this becomes "Yumble/Textures/Background/bg_neon".
inline constexpr char THEME_SPRITE_BG[] = "Yumble/Textures/Background/bg_{theme_name}";
// The suffix follows the token, so the theme name must be put in its place and cannot simply be
// appended; "neon" gives "bg_neon_bot".
inline constexpr char THEME_SPRITE_BOT_OFFSET[] = "Yumble/Textures/Background/bg_{theme_name}_bot";
inline constexpr char THEME_SPRITE_TILE[] = "Yumble/Textures/Tiles/tile_{theme_name}";
inline constexpr char THEME_SPRITE_TILE_DROP[] = "Yumble/Textures/Tiles/tile_{theme_name}_drop";
inline constexpr char THEME_SPRITE_TILE_LONG[] = "Yumble/Textures/Tiles/tile_{theme_name}_long";
// Each tile has four sprites for a theme: plain, drop, long and long drop. A new theme needs its
// name in all four places.
inline constexpr char THEME_SPRITE_TILE_LONG_DROP[] = "Yumble/Textures/Tiles/tile_{theme_name}_long_drop";
inline constexpr char THEME_EFFECT_TAKE_NOTE[] = "Yumble/Prefabs/Effects/main_fx_{theme_name}";
// Has no token, so it is the same effect whatever the theme.
inline constexpr char THEME_EFFECT_TAKE_COIN[] = "Yumble/Prefabs/Effects/main_fx_take_coin";
// Has to match the token in the templates above letter for letter; otherwise the braces would
// remain in the path.
inline constexpr char SUB_STRING_REPLACE[] = "{theme_name}";
inline constexpr char YB_LIST_SONG_SERVERS_PATH[] = "YB_ListSongServers";

// App-wide
inline constexpr char GAME_CONFIG_VERSION_PATH[] = "GameConfigVersion";
inline constexpr char GAME_CONFIG_PATH[] = "GameConfig";
inline constexpr char LIST_SONG_SERVERS_PATH[] = "ListSongServers";
inline constexpr char USER_DATA[] = "user_data";
inline constexpr char DEBUG_DATA[] = "debug_data";
// Has no slash at either end: SoundManager joins it to the data folder with its own "/", and uses
// it bare as the relative path.
inline constexpr char MUSIC_PATH[] = "Music";
inline constexpr char REMOTE_CONFIG_PATH[] = "RemoteConfigData";
inline constexpr char ACHIEVEMENT_DATA[] = "Database/Achievement";
inline constexpr char ACHIEVEMENT_PROPERTY[] = "Database/AchievementProperty";
inline constexpr char UI_POPUP_DAILY_REWARD[] = "Prefabs/UI_PopUp_DailyReward";
inline constexpr char UI_POPUP_RATE_US[] = "Prefabs/UI_PopUp_RateUs";
inline constexpr char UI_POPUP_ACCOUNT_SYNC[] = "Prefabs/UI_PopUp_Account_Sync";
inline constexpr char UI_POPUP_UPDATE_GAME[] = "Prefabs/UI_PopUp_UpdateGame";
inline constexpr char LEADERBOARD_SONG[] = "leaderboard_song";
inline constexpr char APP_SETTINGS[] = "AppSettings";

// Takes the template by const reference and returns a new string, so the constants can be passed
// directly and reused for the next theme.
inline std::string ThemeResourcePath(const std::string& path, const std::string& themeName) {
  return ReplaceAll(path, SUB_STRING_REPLACE, themeName);
}

}  // namespace Harlune::GameDataFilePath

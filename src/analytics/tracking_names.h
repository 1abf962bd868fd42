/*
 * Fixes the texts used for analytics as compile-time constants, sorted by role: event names, the
 * keys of an event's parameters, values for such parameters, and user properties. It holds no
 * state and runs no code. A mistyped constant name fails to build, where a mistyped literal would
 * go out unnoticed. The constants are plain pointers, so == between two of them compares
 * addresses; compare the contents to match texts. Being inline, each name is one object in the
 * program, however many sources include the header.
 */
#pragma once

// The analytics vocabulary. Dashboards know events by these exact texts.
namespace Harlune {

namespace TrackingEventName {
// A pointer to a literal is ready before the constructors of globals run, so these names can be
// used even there. A std::string constant would depend on the order of initialization.
inline constexpr const char* FIRST_ADS_SHOW = "first_ads_show";
inline constexpr const char* VIEW_ADS_TO_PAWTUNE_SONG = "view_ads_to_pawtune_song";
inline constexpr const char* VIEW_ADS_TO_UNLOCK_THEMES = "view_ads_to_unlock_themes";
inline constexpr const char* VIEW_ADS_TO_TAKE_EVENT_SEASON_REWARDS = "view_ads_to_take_event_season_rewards";
inline constexpr const char* SONG_STAR_PASS = "song_star_pass";
inline constexpr const char* MAINGAME_CLICK_THEME_UI = "maingame_click_theme_ui";
inline constexpr const char* GAMEID_LEVEL_START = "gameid_level_start";
// The text ends in an underscore, as that of VIEW_ADS_TO does, so a suffix can follow directly
// without a separator of its own.
inline constexpr const char* PHASE_NAME = "phase_";
inline constexpr const char* FIRST_REMOTE_CONFIG = "first_remote_config";
inline constexpr const char* FIRST_GAME_OPEN = "first_game_open";
inline constexpr const char* FIRST_GAME_START = "first_game_start";
// This text is also the start of first_game_result_action. Code that sorts events must compare
// whole texts, since a prefix test would count both as one.
inline constexpr const char* FIRST_GAME_RESULT = "first_game_result";
inline constexpr const char* FIRST_GAME_RESULT_ACTION = "first_game_result_action";
inline constexpr const char* FIRST_USER_START = "first_user_start";
inline constexpr const char* FIRST_USER_RESULT = "first_user_result";
inline constexpr const char* MMP_ATTRIBUTION = "mmp_attribution";
inline constexpr const char* CHECKPOINT = "checkpoint";
inline constexpr const char* GAME_OPEN = "game_open";
inline constexpr const char* NOTIFICATION_CLICK = "notification_click";
inline constexpr const char* DEEPLINK_OPEN = "deeplink_open";
// The text also ends gameid_level_start, so a search for it inside longer texts finds that event
// too.
inline constexpr const char* LEVEL_START = "level_start";
// The endings are not uniform: fail stands beside completed here and among the song events. Use
// the constants instead of building a name from a pattern.
inline constexpr const char* LEVEL_FAIL = "level_fail";
inline constexpr const char* LEVEL_COMPLETED = "level_completed";
inline constexpr const char* D7_LEVEL_COUNT = "d7_level_count";
inline constexpr const char* D7_ADS_COUNT = "d7_ads_count";
inline constexpr const char* SONG_DISPLAY = "song_display";
inline constexpr const char* SONG_START = "song_start";
// The end, the completion and the failure of a song have separate texts. A count of one does not
// include the others unless the caller sends both.
inline constexpr const char* SONG_END = "song_end";
inline constexpr const char* SONG_COMPLETED = "song_completed";
inline constexpr const char* SONG_FAIL = "song_fail";
// The text starts with y_, which the constant's name lacks, so a search for the constant's name in
// lower case finds only the rest of it.
inline constexpr const char* PLAY_SONG_WITH_ORDER = "y_play_song_with_order";
inline constexpr const char* USER_LOCATION_DETECTED = "user_location_detected";
inline constexpr const char* CHECK_USER_EU_REGION = "check_user_eu_region";
inline constexpr const char* IOS_ATT_REQUEST = "ios_att_request";
inline constexpr const char* IOS_ATT_ANSWER = "ios_att_answer";
inline constexpr const char* APP_REVIEW_START = "app_review_start";
inline constexpr const char* APP_REVIEW_FINISH = "app_review_finish";
inline constexpr const char* APP_REVIEW_RATE = "app_review_rate";
inline constexpr const char* AD_IMPRESSION = "ad_impression";
// Differs from ad_impression by its prefix alone, and so counts as an event of its own. Sending
// one does not record the other.
inline constexpr const char* HL_AD_IMPRESSION = "hl_ad_impression";
inline constexpr const char* FIRST_ADS_COUNT = "first_ads_count";
// The interstitial and rewarded names share their steps: putting rewarded for interstitial in a
// text gives another constant of this list, except for show_timeout. The app-open, banner and
// native sets are shorter.
inline constexpr const char* ADS_INTERSTITIAL_REQUEST = "ads_interstitial_request";
inline constexpr const char* ADS_INTERSTITIAL_REQUEST_FAILED = "ads_interstitial_request_failed";
inline constexpr const char* ADS_INTERSTITIAL_REQUEST_SUCCESS = "ads_interstitial_request_success";
inline constexpr const char* ADS_INTERSTITIAL_SHOW_READY = "ads_interstitial_show_ready";
// The text writes notready as one word although the constant has NOT_READY. The rewarded name does
// the same, so the two formats stay parallel.
inline constexpr const char* ADS_INTERSTITIAL_SHOW_NOT_READY = "ads_interstitial_show_notready";
inline constexpr const char* ADS_INTERSTITIAL_SHOW = "ads_interstitial_show";
inline constexpr const char* ADS_INTERSTITIAL_SHOW_FINISH = "ads_interstitial_show_finish";
inline constexpr const char* ADS_INTERSTITIAL_SHOW_FAILED = "ads_interstitial_show_failed";
// No other ad format here has a timeout event. A name put together from a format and this step,
// such as ads_rewarded_show_timeout, would match no constant.
inline constexpr const char* ADS_INTERSTITIAL_SHOW_TIMEOUT = "ads_interstitial_show_timeout";
inline constexpr const char* ADS_INTERSTITIAL_CLICK = "ads_interstitial_click";
inline constexpr const char* ADS_INTERSTITIAL_CLOSED = "ads_interstitial_closed";
inline constexpr const char* ADS_INTERSTITIAL_PAID = "ads_interstitial_paid";
inline constexpr const char* ADS_REWARDED_REQUEST = "ads_rewarded_request";
inline constexpr const char* ADS_REWARDED_REQUEST_FAILED = "ads_rewarded_request_failed";
inline constexpr const char* ADS_REWARDED_REQUEST_SUCCESS = "ads_rewarded_request_success";
inline constexpr const char* ADS_REWARDED_SHOW_NOT_READY = "ads_rewarded_show_notready";
inline constexpr const char* ADS_REWARDED_SHOW_READY = "ads_rewarded_show_ready";
inline constexpr const char* ADS_REWARDED_SHOW = "ads_rewarded_show";
inline constexpr const char* ADS_REWARDED_SHOW_FAILED = "ads_rewarded_show_failed";
inline constexpr const char* ADS_REWARDED_SHOW_FINISH = "ads_rewarded_show_finish";
inline constexpr const char* ADS_REWARDED_CLICK = "ads_rewarded_click";
inline constexpr const char* ADS_REWARDED_CLOSED = "ads_rewarded_closed";
inline constexpr const char* ADS_REWARDED_PAID = "ads_rewarded_paid";
// The common start of the view_ads_to names. Adding a purpose gives the full event: view_ads_to_
// and continue make view_ads_to_continue, the text of VIEW_ADS_TO_CONTINUE. The full names are
// spelled out separately, so a change here does not reach them.
inline constexpr const char* VIEW_ADS_TO = "view_ads_to_";
// App-open ads have no ready, notready or finish step, so a funnel copied from the rewarded events
// would have empty stages here.
inline constexpr const char* ADS_APPOPEN_REQUEST = "ads_appopen_request";
inline constexpr const char* ADS_APPOPEN_REQUEST_FAILED = "ads_appopen_request_failed";
inline constexpr const char* ADS_APPOPEN_REQUEST_SUCCESS = "ads_appopen_request_success";
inline constexpr const char* ADS_APPOPEN_SHOW = "ads_appopen_show";
inline constexpr const char* ADS_APPOPEN_SHOW_FAILED = "ads_appopen_show_failed";
inline constexpr const char* ADS_APPOPEN_CLICK = "ads_appopen_click";
inline constexpr const char* ADS_APPOPEN_CLOSED = "ads_appopen_closed";
inline constexpr const char* ADS_APPOPEN_PAID = "ads_appopen_paid";
// Banners have only a click and a paid event in this list, so a click rate cannot take its show
// count from a banner name here.
inline constexpr const char* ADS_BANNER_CLICK = "ads_banner_click";
inline constexpr const char* ADS_BANNER_PAID = "ads_banner_paid";
// Native ads add a show event to click and paid, but have none for the request.
inline constexpr const char* ADS_NATIVE_SHOW = "ads_native_show";
inline constexpr const char* ADS_NATIVE_CLICK = "ads_native_click";
inline constexpr const char* ADS_NATIVE_PAID = "ads_native_paid";
inline constexpr const char* VIEW_ADS_TO_REWARD_COIN = "view_ads_to_reward_coin";
inline constexpr const char* VIEW_ADS_TO_UNLOCK_SONG = "view_ads_to_unlock_song";
// Extends the text of VIEW_ADS_TO_UNLOCK_SONG, so a prefix test for that one would catch this
// event as well.
inline constexpr const char* VIEW_ADS_TO_UNLOCK_SONG_RESULT = "view_ads_to_unlock_song_result";
inline constexpr const char* VIEW_ADS_TO_UNLOCK_NEXT_SONG = "view_ads_to_unlock_next_song";
inline constexpr const char* VIEW_ADS_TO_CONTINUE = "view_ads_to_continue";
// Daily reward is one word here and in the popup_dailyreward events; a spelling with an underscore
// would be a different event.
inline constexpr const char* VIEW_ADS_TO_DAILYREWARD = "view_ads_to_dailyreward";
inline constexpr const char* EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
inline constexpr const char* SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
inline constexpr const char* COIN_TO_UNLOCK_SONG = "coin_to_unlock_song";
inline constexpr const char* DOWNLOAD_FILE_FAILED = "download_file_failed";
// The backup address has a start and a success event but no failure of its own. The only failure
// text for downloads is the general download_file_failed.
inline constexpr const char* DOWNLOAD_FILE_BACKUP_URL_START = "download_file_backup_url_start";
inline constexpr const char* DOWNLOAD_FILE_BACKUP_URL_SUCCESS = "download_file_backup_url_success";
inline constexpr const char* DOWNLOAD_FILE_CANCEL = "download_file_cancel";
inline constexpr const char* DOWNLOAD_FILE_NO_NETWORK = "download_file_no_network";
inline constexpr const char* POPUP_UPDATE_GAME_SHOW = "popup_update_game_show";
inline constexpr const char* POPUP_UPDATE_GAME_CLICK = "popup_update_game_click";
inline constexpr const char* POPUP_UPDATE_GAME_CLOSE = "popup_update_game_close";
inline constexpr const char* POPUP_DAILYREWARD_SHOW = "popup_dailyreward_show";
inline constexpr const char* POPUP_DAILYREWARD_CLOSE = "popup_dailyreward_close";
inline constexpr const char* POPUP_RATE_SHOW = "popup_rate_show";
inline constexpr const char* POPUP_RATE_RATING = "popup_rate_rating";
inline constexpr const char* POPUP_RATE_CLOSE = "popup_rate_close";
inline constexpr const char* POPUP_RATE_REVIEW = "popup_rate_review";
// Begins with the whole text of POPUP_RATE_CLOSE, so closing the popup and closing the review are
// told apart only by comparing to the end.
inline constexpr const char* POPUP_RATE_CLOSE_REVIEW = "popup_rate_close_review";
}  // namespace TrackingEventName

namespace TrackingEventParameterName {
// From here on the texts are keys inside an event, not events. A key can serve several events, but
// must be unique within one event for its value to be found.
inline constexpr const char* AD_PLATFORM = "ad_platform";
inline constexpr const char* AD_SOURCE = "ad_source";
inline constexpr const char* AD_UNIT_NAME = "ad_unit_name";
inline constexpr const char* AD_FORMAT = "ad_format";
// A separate key from revenue: a figure sent under one is not found by a query on the other.
inline constexpr const char* VALUE = "value";
inline constexpr const char* CURRENCY = "currency";
inline constexpr const char* SOURCE = "source";
inline constexpr const char* VIRTUAL_CURRENCY_NAME = "virtual_currency_name";
inline constexpr const char* ITEM_NAME = "item_name";
inline constexpr const char* INDEX = "id";
inline constexpr const char* ID = "id";
// HLTrackingEvent has a LEVEL with the same text, for a user property. Keep the namespace in
// front, since importing both makes the bare name ambiguous.
inline constexpr const char* LEVEL = "level";
inline constexpr const char* ACCUMULATED_COUNT = "accumulated_count";
inline constexpr const char* CONNECTION = "connection";
inline constexpr const char* SONG_NAME = "song_name";
inline constexpr const char* SONG_PROGRESS = "song_progress";
inline constexpr const char* SONG_LAST_NOTE = "song_last_note";
inline constexpr const char* SONG_UNLOCK_TYPE = "song_unlock_type";
inline constexpr const char* SONG_PLAY_TYPE = "song_play_type";
inline constexpr const char* SONG_MODE = "song_mode";
inline constexpr const char* SONG_ORDER = "song_order";
// Distinct from the plain reason key, so the two can stand in the same event with different
// values.
inline constexpr const char* DIE_REASON = "die_reason";
inline constexpr const char* REASON = "reason";
inline constexpr const char* REVENUE = "revenue";
inline constexpr const char* PLACEMENT = "placement";
}  // namespace TrackingEventParameterName

namespace TrackingEventParameterValue {
// These go on the value side of a parameter. Unlike a key, the same value can appear under several
// parameters of one event.
inline constexpr const char* ONLINE = "online";
inline constexpr const char* OFFLINE = "offline";
inline constexpr const char* COIN = "coin";
inline constexpr const char* HOME = "home";
inline constexpr const char* RESULT = "result";
inline constexpr const char* REPLAY = "replay";
inline constexpr const char* NEXT_SONG = "next_song";
inline constexpr const char* NORMAL = "normal";
inline constexpr const char* UPLOAD = "upload";
}  // namespace TrackingEventParameterValue

// User properties.
namespace HLTrackingEvent {
// The text is shortened to retent_type while the constant spells the word out. The text is what
// identifies the property, so correcting its spelling would start a new one.
inline constexpr const char* RETENTION_TYPE = "retent_type";
inline constexpr const char* DAYS_PLAYED = "days_played";
inline constexpr const char* LEVEL = "level";
}  // namespace HLTrackingEvent

}  // namespace Harlune

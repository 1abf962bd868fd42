/*
 * Holds the remotely set options as one plain record, and the shapes of the song regions that one
 * of those options carries as text. The member initialisers are the values a fresh record starts
 * with. RECORD_FIELDS then names the members that make up the record, so a new option needs a
 * member and an entry there. The record is handed around through a shared pointer, so its holders
 * see the same object.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace Harlune {

// Each field's name is its key on the remote-configuration service.
struct RemoteConfigDataModel {
  // As the name is also the key, renaming a member cuts it off from the value stored under the old
  // name on the service.
  float PurrloopInterstitialTime = 60;  // seconds
  float MRECTime = 15;                  // seconds
  bool EnableMRECs = false;
  bool EnableNativeMenuHome = false;
  bool Ads_NativeEnable = false;
  int DefaultThemeInGame = 0;
  int FirstSongID = 0;
  bool NeedTutorialSong = false;
  bool Song_DisplayDetailed = false;
  bool Result_FreeSongInterstitial = false;
  int Yumble_MoveAtFirst = 0;
  float Yumble_MoveFactor = 1.68f;
  int Yumble_VibrationDuration = 10;
  // Held apart from MusicTimeLatency below; changing one does not move the other.
  float YumbleMusicTimeLatency = 0;  // seconds
  std::string ABSegment;
  std::string URLNewGame;
  std::string URLGame;
  std::string URLMoreGame;
  std::string URLPolicy;
  std::string URLTermOfService;
  std::string URLStorages;
  // A record inside a record, kept as text: it has to be parsed on its own to get at the lists.
  // Within this struct the plain name LocalizeSupport means this string, so the type of the same
  // name needs its namespace in front here.
  std::string LocalizeSupport;  // the JSON of a LocalizeSupport record
  bool AppOpenEnable = false;
  bool AppOpenEnableGameOpen = false;
  bool AppOpenEnableFirstTime = false;
  bool IsAdsReloadAfterFailed = false;
  float InterstitialTimeWaitLoad = 0;  // seconds
  bool IsFirstUserShowInterstitial = true;
  // A setting of its own, though it starts at the same 30 seconds as InterstitialTimeShow; a new
  // default for one leaves the other alone.
  float InterstitialFirstTimeShow = 30;  // seconds
  int InterstitialMaxTimePlay = 3;
  float InterstitialTimeShow = 30;  // seconds
  bool InterstitialLoadBackup = false;
  float RewardedTimeShow = 15;        // seconds
  float RewardedAdsTimeWaitLoad = 5;  // seconds
  bool RewardedAdsKeepLoading = false;
  bool RewardedCanSkip = false;
  int BannerPosition = 0;
  int BannerType = 1;
  // Worded the other way round from the Enable switches: here true, the default, stands for off.
  bool BannerDisableDisplay = true;
  bool BannerEnableGame = false;
  bool RewardedContinueForceShow = true;
  float ContinueTimeClose = 5;  // seconds
  bool IsAutoClosePopupContinue = true;
  float ContinueTimeShowButtonClose = 0;  // seconds
  int SongIndex = 0;
  bool SongUseRegion = true;
  bool SongUseCountry = true;
  int PopupMenuHomeCountToShow = 0;
  bool PopupDailyReward = true;
  bool PopupRateUs = true;
  int RateMinStar = 3;
  int RateMaxCountShow = 1;
  // Bluetooth output has its own value: 0.2, or 200 ms, unless set otherwise, against 0 here.
  float MusicTimeLatency = 0;              // seconds
  float MusicTimeLatencyBluetooth = 0.2f;  // seconds
  int CustomDuration = 30;
  int CustomAmplitude = 60;
  int GameResultSongDisplay = 10;
  int FirstTimeCoin = 100;
  float TimeSongDisplayImpression = 3;  // seconds

  // Repeats the members above in the order of their declaration. A member left out still compiles,
  // but is not among the record's fields.
  RECORD_FIELDS(PurrloopInterstitialTime, MRECTime, EnableMRECs, EnableNativeMenuHome, Ads_NativeEnable,
                DefaultThemeInGame, FirstSongID, NeedTutorialSong, Song_DisplayDetailed, Result_FreeSongInterstitial,
                Yumble_MoveAtFirst, Yumble_MoveFactor, Yumble_VibrationDuration, YumbleMusicTimeLatency, ABSegment,
                URLNewGame, URLGame, URLMoreGame, URLPolicy, URLTermOfService, URLStorages, LocalizeSupport,
                AppOpenEnable, AppOpenEnableGameOpen, AppOpenEnableFirstTime, IsAdsReloadAfterFailed,
                InterstitialTimeWaitLoad, IsFirstUserShowInterstitial, InterstitialFirstTimeShow,
                InterstitialMaxTimePlay, InterstitialTimeShow, InterstitialLoadBackup, RewardedTimeShow,
                RewardedAdsTimeWaitLoad, RewardedAdsKeepLoading, RewardedCanSkip, BannerPosition, BannerType,
                BannerDisableDisplay, BannerEnableGame, RewardedContinueForceShow, ContinueTimeClose,
                IsAutoClosePopupContinue, ContinueTimeShowButtonClose, SongIndex, SongUseRegion, SongUseCountry,
                PopupMenuHomeCountToShow, PopupDailyReward, PopupRateUs, RateMinStar, RateMaxCountShow,
                MusicTimeLatency, MusicTimeLatencyBluetooth, CustomDuration, CustomAmplitude, GameResultSongDisplay,
                FirstTimeCoin, TimeSongDisplayImpression)
};

using RemoteConfigRef = std::shared_ptr<RemoteConfigDataModel>;

// Countries that share a song catalogue.
struct RegionDataModel {
  // Names the group of countries in ListCountry.
  std::string ID;
  std::vector<std::string> ListCountry;

  RECORD_FIELDS(ID, ListCountry)
};

// The countries and regions that have a song catalogue of their own.
struct LocalizeSupport {
  // Kept side by side with the regions. A country may stand here and in a region's list too, and
  // these records do not settle which goes first.
  std::vector<std::string> ListCountry;
  std::vector<RegionDataModel> ListRegion;

  RECORD_FIELDS(ListCountry, ListRegion)
};

}  // namespace Harlune

/*
 * Holds the ad unit ids and service keys as one record, filled from an asset and shared through
 * Instance() as a const reference. The accessors choose which field supplies each ad format, so
 * the choice of service for a format is made here and not by the caller. They return the stored
 * text as it is, an empty id included, and leave it to the caller to treat that as no unit.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace Harlune {

// The ad units and the mediation service's key. An empty MAX_AppOpenID leaves app-open ads to the second service, and
// an empty MAX_AdInterstitialBackupID means no backup.
struct HLAdsSettings {
  // The name the asset is loaded by. It equals the file name in MobileAdsSettingsFile without
  // folder and extension, so renaming the asset means changing both.
  static constexpr const char* MobileAdsName = "HLAdsSettings";
  static constexpr const char* MobileAdsSettingsDir = "Assets/Harlune";
  static constexpr const char* MobileAdsSettingsResDir = "Assets/Harlune/Resources";
  static constexpr const char* MobileAdsSettingsFile = "Assets/Harlune/Resources/HLAdsSettings.asset";
  // Sample ids; the local services fill any unit.
  static constexpr const char* TestAppID = "sample-app";
  static constexpr const char* TestInterstitialID = "sample-interstitial";
  static constexpr const char* TestRewardedID = "sample-rewarded";
  static constexpr const char* TestBannerID = "sample-banner";
  static constexpr const char* TestAppOpenID = "sample-app-open";

  // The resource MobileAdsName, read once.
  static const HLAdsSettings& Instance();

  // The app id comes from the Ironsource field, while the interstitial, rewarded, banner and MREC
  // units below come from the MAX fields.
  const std::string& AppID() const { return IronsourceAppID; }
  const std::string& InterstitialID() const { return MAX_AdInterstitialID; }
  const std::string& InterstitialBackupID() const { return MAX_AdInterstitialBackupID; }
  const std::string& RewardedID() const { return MAX_AdRewardedID; }
  const std::string& BannerID() const { return MAX_AdBannerID; }
  // This is the second service's unit. MAX_AppOpenID has no accessor, so code that chooses between
  // the two services has to read that field directly.
  const std::string& AppOpenID() const { return AndroidAppOpenID; }
  const std::string& MRECsID() const { return MAX_MRECsID; }
  const std::string& BannerCollapsibleID() const { return AM_AndroidBannerCollapsibleID; }

  // Also true when the asset cannot be loaded, because Instance() then falls back to these
  // defaults, with every id empty.
  bool IsTestID = true;
  std::string PublisherID;
  std::string ApplovinSDKKey;
  std::string AndroidAppID;
  std::string AndroidInterstitialID;
  std::string AndroidRewardedID;
  std::string AndroidBannerID;
  std::string AndroidAppOpenID;
  std::string AM_AndroidBannerCollapsibleID;
  std::string IOSAppID;
  std::string IOSInterstitialID;
  std::string IOSRewardedID;
  std::string IOSBannerID;
  std::string IOSAppOpenID;
  std::string AM_IOSBannerCollapsibleID;
  std::string IronsourceAppID;
  std::string IronsourceAdmobAppID;
  std::string MAX_AdInterstitialID;
  std::string MAX_AdRewardedID;
  std::string MAX_AdBannerID;
  std::string MAX_AdInterstitialBackupID;
  std::string MAX_AppOpenID;
  std::string MAX_MRECsID;
  std::string MAX_IOSInterstitialID;
  std::string MAX_IOSRewardedID;
  std::string MAX_IOSBannerID;
  std::string MAX_IOSInterstitialBackupID;
  std::string MAX_IOSAppOpenID;
  std::string MAX_IOSMRECsID;
  std::vector<std::string> TestDeviceIDs;

  // Loading goes by this list, so a new member has to be named here as well, or it keeps its
  // default whatever the asset says.
  RECORD_FIELDS(IsTestID, PublisherID, ApplovinSDKKey, AndroidAppID, AndroidInterstitialID, AndroidRewardedID,
                AndroidBannerID, AndroidAppOpenID, AM_AndroidBannerCollapsibleID, IOSAppID, IOSInterstitialID,
                IOSRewardedID, IOSBannerID, IOSAppOpenID, AM_IOSBannerCollapsibleID, IronsourceAppID,
                IronsourceAdmobAppID, MAX_AdInterstitialID, MAX_AdRewardedID, MAX_AdBannerID,
                MAX_AdInterstitialBackupID, MAX_AppOpenID, MAX_MRECsID, MAX_IOSInterstitialID, MAX_IOSRewardedID,
                MAX_IOSBannerID, MAX_IOSInterstitialBackupID, MAX_IOSAppOpenID, MAX_IOSMRECsID, TestDeviceIDs)
};

}  // namespace Harlune

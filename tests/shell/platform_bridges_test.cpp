/*
 * Checks the Android-style calls for country, song metadata, permissions and the settings page. A
 * TestApp lives through each test, and the script of the shared LocalDevice decides whether calls
 * fail or permissions are denied. Permission answers do not come back from the request itself but
 * reach their callbacks in the next frame.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/audio/clip.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "services/device/local_device.h"
#include "shell/platform/android_java_uti.h"
#include "shell/platform/android_permissions_manager.h"
#include "support/player.h"

namespace Harlune {
namespace {

using services::LocalDevice;
using support::TestApp;

TEST(PlatformBridges, TheCountryIsTheLocalesAndErrorsReachTheCaller) {
  const TestApp app;
  Platform::Get().country = "VN";
  EXPECT_EQ(AndroidJavaUti::GetNetworkCountryISO(), "vn");
  LocalDevice::Get().script.fails = true;
  EXPECT_THROW(AndroidJavaUti::GetNetworkCountryISO(), std::runtime_error);
  EXPECT_THROW(AndroidJavaUti::GetSDKInt(), std::runtime_error);
}

TEST(PlatformBridges, SongMetadataIsReadOnAnyThread) {
  const TestApp app;
  const std::string stem = "Purrloop/Audios/Phase 1/01 Drums.ogg", path = *DataFolder::PathOf("song.ogg");
  // Write returns an error that converts to true, so false here means that the file was written.
  ASSERT_FALSE(Files::Write(path, *Resources::Bytes(stem)));
  // get() rethrows what the other thread threw, so a failure over there fails this test.
  EXPECT_EQ(std::async(std::launch::async, AndroidJavaUti::DurationSong, path).get(), 8000);
  EXPECT_THAT(AndroidJavaUti::SongInformation(path), testing::HasSubstr(R"("duration":8000)"));

  ASSERT_FALSE(Files::Write(path, "no song"));
  // With text in place of audio the duration is an error, while the author is only an empty
  // string.
  EXPECT_THROW(AndroidJavaUti::DurationSong(path), std::invalid_argument);
  EXPECT_EQ(AndroidJavaUti::GetAuthor(path), "");
}

TEST(PlatformBridges, PermissionAnswersComeLater) {
  TestApp app;
  std::vector<std::string> answers;
  const auto note = [&](const std::string& answer) {
    return [&answers, answer](const std::string& name, bool) { answers.push_back(name + answer); };
  };
  const auto callback = std::make_shared<AndroidPermissionCallback>(note(" granted"), note(" denied"));
  AndroidPermissionsManager::RequestPermission(AndroidPermission::RECORD_AUDIO, callback);
  EXPECT_TRUE(AndroidPermissionsManager::IsPermissionGranted(AndroidPermission::CAMERA));
  // Set between the requests: RECORD_AUDIO was asked for before it and is still granted, so the
  // answer is settled at the request and only its delivery waits for the frame.
  LocalDevice::Get().script.deniesPermissions = true;
  AndroidPermissionsManager::RequestPermission(AndroidPermission::WRITE_EXTERNAL_STORAGE, callback);
  // Both handlers are null, and the frame below has to get past them.
  AndroidPermissionsManager::RequestPermission(AndroidPermission::CAMERA,
                                               std::make_shared<AndroidPermissionCallback>(nullptr, nullptr));
  EXPECT_THAT(answers, testing::IsEmpty());
  app.Frame();
  EXPECT_THAT(answers, testing::ElementsAre("android.permission.RECORD_AUDIO granted",
                                            "android.permission.WRITE_EXTERNAL_STORAGE denied"));
}

TEST(PlatformBridges, TheSettingsPageIsThisAppsOwn) {
  const TestApp app;
  const Owner listener;
  std::string uri;
  LocalDevice::Get().pageRequested.Connect(listener, [&](const services::SystemPage& page) { uri = page.uri; });
  AndroidPermissionsManager::OpenAppSettingPermission();
  EXPECT_EQ(uri, "package:purrloop");
}

}  // namespace
}  // namespace Harlune

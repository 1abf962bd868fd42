#pragma once

#include "services/device/device_service.h"

// What the game asks of the phone. The device's errors reach the caller.
namespace Harlune::AndroidJavaUti {

services::DeviceService& Activity();
const services::MediaService& BrowserPlugin();

int GetSDKInt();
const std::string& CurrentPkgName();
std::string GetNetworkCountryISO();  // lower case; empty when unknown
std::string GetExternalDrives();

// These may be called off the main thread.
std::int64_t DurationSong(const std::string& sourcePath);  // milliseconds; throws when the file tells none
std::string SongInformation(const std::string& path);
std::string GetAuthor(const std::string& sourcePath);

}  // namespace Harlune::AndroidJavaUti

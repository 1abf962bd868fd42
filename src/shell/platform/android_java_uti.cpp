/*
 * Forwards the game's questions to the device and media services, keeping only the package name
 * between calls. The song queries go to the media service alone and do not touch that name.
 */
#include "shell/platform/android_java_uti.h"

#include "core/prelude.h"

namespace Harlune::AndroidJavaUti {
namespace {

using Metadata = services::MediaService::Metadata;

AppValue<std::string> m_pkgName;

}  // namespace

services::DeviceService& Activity() { return services::GetDevice(); }
const services::MediaService& BrowserPlugin() { return services::GetMedia(); }

int GetSDKInt() { return Activity().SystemVersion(); }

const std::string& CurrentPkgName() {
  // An empty name counts as not yet asked for, so the device is called until it gives one.
  if (m_pkgName->empty()) m_pkgName = Activity().PackageName();
  return *m_pkgName;
}

std::string GetNetworkCountryISO() { return Activity().NetworkCountry(); }
std::string GetExternalDrives() { return BrowserPlugin().ExternalDrives(); }

std::int64_t DurationSong(const std::string& sourcePath) {
  // A text without digits makes stoll throw std::invalid_argument, which nothing here catches.
  return std::stoll(services::GetMedia().ExtractMetadata(sourcePath, Metadata::Duration).value_or(""));
}

std::string SongInformation(const std::string& path) { return BrowserPlugin().SongInformation(path); }

std::string GetAuthor(const std::string& sourcePath) {
  return services::GetMedia().ExtractMetadata(sourcePath, Metadata::Artist).value_or("");
}

}  // namespace Harlune::AndroidJavaUti

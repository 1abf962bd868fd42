/*
 * Answers questions about the device from the host platform and a test script. The queries here
 * throw when the script says the device fails, while permission requests are answered later
 * through the listener.
 */
#include "services/device/local_device.h"

#include <cctype>

#include "engine/base/app_state.h"
#include "engine/host/platform.h"

namespace services {

DeviceService& GetDevice() { return LocalDevice::Get(); }
LocalDevice& LocalDevice::Get() { return engine::AppState<LocalDevice>(); }

int LocalDevice::SystemVersion() const {
  ThrowIfFailing();
  return 0;
}

std::string LocalDevice::NetworkCountry() const {
  ThrowIfFailing();
  std::string country = engine::Platform::Get().country;
  // The cast is needed because `std::tolower` is undefined for negative values, which a plain char
  // may hold. "US" becomes "us".
  for (char& letter : country) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return country;
}

void LocalDevice::RequestPermissions(const std::vector<std::string>& permissions,
                                     std::shared_ptr<PermissionListener> listener) {
  if (!listener) return;
  // The decision is copied now, so changing the script during the delay doesn't alter this answer.
  // The captured pointer keeps the listener alive until then.
  const auto answer = [permissions, listener, denies = script.deniesPermissions] {
    for (const std::string& permission : permissions) {
      denies ? listener->OnPermissionDenied(permission, true) : listener->OnPermissionGranted(permission, true);
    }
  };
  After(*this, script.answerDelay, answer);
}

void LocalDevice::ThrowIfFailing() const {
  if (script.fails) throw std::runtime_error("the device does not answer");
}

}  // namespace services

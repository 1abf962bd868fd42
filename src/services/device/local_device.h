#pragma once

#include "services/device/device_service.h"
#include "services/local_service.h"

namespace services {

// The desktop as a phone: its country is the locale's, and it has no permission to ask for.
class LocalDevice : public DeviceService, public LocalService {
 public:
  static LocalDevice& Get();

  int SystemVersion() const override;  // 0: no phone system
  std::string PackageName() const override { return "purrloop"; }
  std::string NetworkCountry() const override;
  // A desktop has none of these pages, so this only tells of the request.
  void Open(const SystemPage& page) override { pageRequested(page); }
  bool IsPermissionGranted(const std::string&) const override { return !script.deniesPermissions; }
  void RequestPermissions(const std::vector<std::string>& permissions,
                          std::shared_ptr<PermissionListener> listener) override;

  engine::Signal<const SystemPage&> pageRequested;

  // For tests.
  struct {
    bool fails = false;  // the version and the country throw
    bool deniesPermissions = false;
    float answerDelay = 0;  // seconds
  } script;

 private:
  void ThrowIfFailing() const;
};

}  // namespace services

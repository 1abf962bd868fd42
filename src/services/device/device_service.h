#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

// A request to the system to open one of its pages.
struct SystemPage {
  std::string action, uri, category;
  std::uint32_t flags = 0;
};

// Main thread only. An operation that the device cannot answer throws.
class DeviceService {
 public:
  // Called on any thread.
  class PermissionListener {
   public:
    virtual ~PermissionListener() = default;
    virtual void OnPermissionGranted(const std::string& permissionName, bool canRequest) = 0;
    virtual void OnPermissionDenied(const std::string& permissionName, bool canRequest) = 0;
  };

  virtual ~DeviceService() = default;

  virtual int SystemVersion() const = 0;
  virtual std::string PackageName() const = 0;
  virtual std::string NetworkCountry() const = 0;  // ISO 3166, lower case; empty when unknown
  virtual void Open(const SystemPage& page) = 0;

  virtual bool IsPermissionGranted(const std::string& permission) const = 0;
  // The listener hears of each permission later.
  virtual void RequestPermissions(const std::vector<std::string>& permissions,
                                  std::shared_ptr<PermissionListener> listener) = 0;
};

// The device's own music files. Any thread.
class MediaService {
 public:
  enum class Metadata { Artist = 2, Duration = 9 };  // a duration is in milliseconds

  virtual ~MediaService() = default;

  virtual std::optional<std::string> ExtractMetadata(const std::string& path, Metadata key) const = 0;
  virtual std::string ExternalDrives() const = 0;
  virtual std::string SongInformation(const std::string& path) const = 0;
};

DeviceService& GetDevice();
const MediaService& GetMedia();

}  // namespace services

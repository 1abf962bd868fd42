/*
 * Lets the game check and request Android permissions, with the answers to a request coming back
 * through a shared callback object. That object listens to the device service and passes each
 * answer to its public signals, so others can hear it besides the functions given to the
 * constructor.
 */
#pragma once

#include "core/prelude.h"
#include "services/device/device_service.h"

namespace Harlune {

// The values index the table of names in the .cpp file, so an entry must be added, moved or
// removed at the same place in both.
enum class AndroidPermission {
  ACCESS_COARSE_LOCATION,
  ACCESS_FINE_LOCATION,
  ADD_VOICEMAIL,
  BODY_SENSORS,
  CALL_PHONE,
  CAMERA,
  GET_ACCOUNTS,
  PROCESS_OUTGOING_CALLS,
  READ_CALENDAR,
  READ_CALL_LOG,
  READ_CONTACTS,
  READ_EXTERNAL_STORAGE,
  READ_PHONE_STATE,
  READ_SMS,
  RECEIVE_MMS,
  RECEIVE_SMS,
  RECEIVE_WAP_PUSH,
  RECORD_AUDIO,
  SEND_SMS,
  USE_SIP,
  WRITE_CALENDAR,
  WRITE_CALL_LOG,
  WRITE_CONTACTS,
  WRITE_EXTERNAL_STORAGE,
};

// Hears the answers to a request, on whichever thread the device gives them.
class AndroidPermissionCallback : public services::DeviceService::PermissionListener {
 public:
  using Answer = std::function<void(const std::string& permissionName, bool canRequest)>;

  // Either may be empty.
  AndroidPermissionCallback(Answer onGrantedCallback, Answer onDeniedCallback);

  void OnPermissionGranted(const std::string& permissionName, bool canRequest) override;
  void OnPermissionDenied(const std::string& permissionName, bool canRequest) override;

  Signal<const std::string&, bool> OnPermissionGrantedAction, OnPermissionDeniedAction;

 private:
  // Owns the connections made in the constructor. Declared after the signals, it is destroyed
  // before them.
  Owner m_life;
};

namespace AndroidPermissionsManager {

std::string GetPermissionStr(AndroidPermission permission);
bool IsPermissionGranted(AndroidPermission permissionName);
void RequestPermission(AndroidPermission permissionName, std::shared_ptr<AndroidPermissionCallback> callback);
// Takes full names, as GetPermissionStr gives them, and can ask for several in one request.
void RequestPermission(const std::vector<std::string>& permissionNames,
                       std::shared_ptr<AndroidPermissionCallback> callback);
void OpenAppSettingPermission();

}  // namespace AndroidPermissionsManager
}  // namespace Harlune

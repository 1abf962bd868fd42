/*
 * Turns permission values into Android's full names and passes checks and requests to the device
 * activity. The answers come back to an AndroidPermissionCallback, which hands them on through one
 * signal for a grant and one for a denial. The settings page of the app is opened through the same
 * activity.
 */
#include "shell/platform/android_permissions_manager.h"

#include <array>

#include "shell/platform/android_java_uti.h"

namespace Harlune {
namespace {

// In the order of AndroidPermission.
constexpr std::array kPermissionNames{
    "ACCESS_COARSE_LOCATION",
    "ACCESS_FINE_LOCATION",
    "ADD_VOICEMAIL",
    "BODY_SENSORS",
    "CALL_PHONE",
    "CAMERA",
    "GET_ACCOUNTS",
    "PROCESS_OUTGOING_CALLS",
    "READ_CALENDAR",
    "READ_CALL_LOG",
    "READ_CONTACTS",
    "READ_EXTERNAL_STORAGE",
    "READ_PHONE_STATE",
    "READ_SMS",
    "RECEIVE_MMS",
    "RECEIVE_SMS",
    "RECEIVE_WAP_PUSH",
    "RECORD_AUDIO",
    "SEND_SMS",
    "USE_SIP",
    "WRITE_CALENDAR",
    "WRITE_CALL_LOG",
    "WRITE_CONTACTS",
    "WRITE_EXTERNAL_STORAGE",
};
constexpr std::uint32_t kNewTask = 0x10000000;

}  // namespace

AndroidPermissionCallback::AndroidPermissionCallback(Answer onGrantedCallback, Answer onDeniedCallback) {
  // An empty function is not connected, so the signal has none to call. The connection is tied to
  // m_life, which lives as long as this object.
  if (onGrantedCallback) OnPermissionGrantedAction.Connect(m_life, std::move(onGrantedCallback));
  if (onDeniedCallback) OnPermissionDeniedAction.Connect(m_life, std::move(onDeniedCallback));
}

void AndroidPermissionCallback::OnPermissionGranted(const std::string& permissionName, bool canRequest) {
  OnPermissionGrantedAction(permissionName, canRequest);
}

void AndroidPermissionCallback::OnPermissionDenied(const std::string& permissionName, bool canRequest) {
  OnPermissionDeniedAction(permissionName, canRequest);
}

namespace AndroidPermissionsManager {

using AndroidJavaUti::Activity;

std::string GetPermissionStr(AndroidPermission permission) {
  // The enum value is the index into the table: CAMERA is 5 and gives "android.permission.CAMERA".
  // at() throws std::out_of_range for a value past the end, where plain indexing would read beyond
  // the table.
  return std::string("android.permission.") + kPermissionNames.at(static_cast<std::size_t>(permission));
}

bool IsPermissionGranted(AndroidPermission permissionName) {
  return Activity().IsPermissionGranted(GetPermissionStr(permissionName));
}

void RequestPermission(AndroidPermission permissionName, std::shared_ptr<AndroidPermissionCallback> callback) {
  // The braces make a list of one name, which picks the overload for vectors.
  RequestPermission({GetPermissionStr(permissionName)}, std::move(callback));
}

void RequestPermission(const std::vector<std::string>& permissionNames,
                       std::shared_ptr<AndroidPermissionCallback> callback) {
  Activity().RequestPermissions(permissionNames, std::move(callback));
}

// The package URI tells the settings page which app to show.
void OpenAppSettingPermission() {
  Activity().Open({.action = "android.settings.APPLICATION_DETAILS_SETTINGS",
                   .uri = "package:" + AndroidJavaUti::CurrentPkgName(),
                   .category = "android.intent.category.DEFAULT",
                   .flags = kNewTask});
}

}  // namespace AndroidPermissionsManager
}  // namespace Harlune

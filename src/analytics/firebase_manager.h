#pragma once

#include "analytics/string_pairs.h"
#include "core/singleton_component.h"
#include "services/analytics/remote_config_service.h"

namespace Harlune {

// Starts the analytics service and fetches the remote configuration.
class FirebaseManager : public SingletonComponent<FirebaseManager> {
 public:
  void Initialize();
  void InitializeRemoteConfig();
  void HandleRemoteConfigData();

  void SetUserProperty(const StringPairs& parametersString);
  // Waits up to ten seconds for the service, then drops them.
  void AwaitSetUserProperty(const StringPairs& parametersString);
  void SetCurrentScreen(const std::string& /*screenName*/) {}  // screens are not reported
  static bool IsNetworkAvaiable();

  static inline AppValue<bool> IsInitSuccess;
  // There is no remote configuration to wait for any longer. A failed fetch leaves it unset.
  bool IsLoadRemoteCompleted = false;

 private:
  void OnStart() override { Initialize(); }
  void OnDependenciesChecked(bool available);
  void CompleteWithoutRemoteConfig();
  Routine SetUserPropertyWhenReady(StringPairs parametersString);

  bool m_isInit = false;
  static inline AppValue<services::RemoteConfigService*> m_firebaseRemote;
};

}  // namespace Harlune

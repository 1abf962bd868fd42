/*
 * Starts analytics once and copies remote values over the game's configuration record. Control
 * runs from Initialize through the dependency check to the fetch, whose callback fills the record,
 * hands it to GameManager and posts FirebaseLoadRemoteCompleted. With no network or failed
 * dependencies, the same event is posted without a fetch and IsInitSuccess stays unset. User
 * properties sent through AwaitSetUserProperty poll that flag.
 */
#include "analytics/firebase_manager.h"

#include <limits>

#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "services/analytics/analytics_service.h"
#include "services/reachability.h"

namespace Harlune {
namespace {

using services::RemoteConfigService;

constexpr int kUserPropertyWaits = 10;  // of one second each

// Each leaves the field as it is when the service has no such value.
void Read(const RemoteConfigService& remote, const std::string& key, std::string& field) {
  field = remote.GetString(key).value_or(field);
}

void Read(const RemoteConfigService& remote, const std::string& key, bool& field) {
  field = remote.GetBool(key).value_or(field);
}

void Read(const RemoteConfigService& remote, const std::string& key, int& field) {
  field = static_cast<int>(remote.GetInteger(key).value_or(field));
}

void Read(const RemoteConfigService& remote, const std::string& key, float& field) {
  // The range test comes before the cast because a double beyond float's range has no defined
  // conversion. A value of 1e39 or a NaN fails the test and leaves the field as it was.
  const double value = remote.GetDouble(key).value_or(field);
  if (std::abs(value) <= std::numeric_limits<float>::max()) field = static_cast<float>(value);
}

}  // namespace

void FirebaseManager::Initialize() {
  // The flag is set before the network test, so an offline first call also counts as the one run.
  if (std::exchange(m_isInit, true)) return;
  if (!IsNetworkAvaiable()) return CompleteWithoutRemoteConfig();
  services::GetAnalytics().CheckDependencies(Bind(*this, &FirebaseManager::OnDependenciesChecked));
}

void FirebaseManager::OnDependenciesChecked(bool available) {
  if (!available) return CompleteWithoutRemoteConfig();
  services::GetAnalytics().SetCollectionEnabled(true);
  InitializeRemoteConfig();
  // Set before the event is posted, so a listener that logs from its handler already finds the
  // service ready.
  IsInitSuccess = true;
  PostEvent(*this, HLEventID::FirebaseInitSuccess);
}

void FirebaseManager::CompleteWithoutRemoteConfig() {
  IsLoadRemoteCompleted = true;
  PostEvent(*this, HLEventID::FirebaseLoadRemoteCompleted);
}

void FirebaseManager::InitializeRemoteConfig() {
  m_firebaseRemote = &services::GetRemoteConfig();
  (*m_firebaseRemote)->FetchAndActivate(Bind(*this, [this](services::FetchResult result) {
    if (result == services::FetchResult::Done) HandleRemoteConfigData();
  }));
}

void FirebaseManager::HandleRemoteConfigData() {
  GameManager& game = GameManager::Instance();
  const RemoteConfigRef record = game.SharedRemoteConfigData();
  // With no service stored the fields keep their values, but the steps below still run and end the
  // wait.
  if (const RemoteConfigService* remote = *m_firebaseRemote) {
    // The type of each field picks the Read overload. The overloads take non-const references, so
    // a field of another type, such as double, does not compile.
    record->VisitFields([remote](std::string_view key, auto& field) { Read(*remote, std::string(key), field); });
  }
  IsLoadRemoteCompleted = true;
  game.UpdateNewRemoteconfig(record, true);
  PostEvent(*this, HLEventID::FirebaseLoadRemoteCompleted);
}

void FirebaseManager::SetUserProperty(const StringPairs& parametersString) {
  ForEachPair(parametersString, [](const std::string& name, const std::string& value) {
    services::GetAnalytics().SetUserProperty(name, value);
  });
}

void FirebaseManager::AwaitSetUserProperty(const StringPairs& parametersString) {
  Spawn(*this, SetUserPropertyWhenReady(parametersString));
}

// Takes the pairs by value so that the coroutine owns them while it is suspended.
Routine FirebaseManager::SetUserPropertyWhenReady(StringPairs parametersString) {
  // The flag is tested before each wait and once more after the tenth, so a service that is ready
  // costs no wait.
  for (int waits = 0; !IsInitSuccess; ++waits) {
    if (waits == kUserPropertyWaits) co_return;
    co_await Seconds(1);
  }
  SetUserProperty(parametersString);
}

bool FirebaseManager::IsNetworkAvaiable() { return services::IsNetworkReachable(); }

}  // namespace Harlune

#pragma once

#include <map>
#include <string>

#include "core/events/event_handler.h"
#include "core/events/event_ids.h"
#include "core/singleton_component.h"

namespace Harlune {

// The event bus. A post calls its handlers at once, in the order they registered; registrations and removals made
// meanwhile count from the next post.
class EventDispatcher : public SingletonComponent<EventDispatcher> {
 public:
  void Initialize() {}

  void RegisterListener(HLEventID eventID, EventHandler callback);
  void PostEvent(HLEventID eventID, const EventParam& param = {});
  // Removes the handler's last registration.
  void RemoveListener(HLEventID eventID, const EventHandler& callback);

  void RegisterListener(const std::string& eventID, EventHandler callback);
  void PostEvent(const std::string& eventID, const EventParam& param = {});
  void RemoveListener(const std::string& eventID, const EventHandler& callback);

  void ClearAllListener();

 private:
  void OnDestroy() override { ClearAllListener(); }

  std::map<HLEventID, std::vector<EventHandler>> m_listenersHL;
  std::map<std::string, std::vector<EventHandler>> m_listenerString;
};

// How components use the bus, with either kind of id:
//   RegisterListener(*this, HLEventID::CoinChanged, &Wallet::Refresh);
//   PostEvent(*this, PawkeysEventID::PT_HoldNote, column);
inline namespace EventDispatcherExtension {

template <class T, class Id, class Callback>
void RegisterListener(T& listener, const Id& eventID, Callback callback) {
  EventDispatcher::Instance().RegisterListener(eventID, EventHandler(listener, std::move(callback)));
}

template <class Id>
void PostEvent(const Owner& /*sender*/, const Id& eventID, const EventParam& param = {}) {
  EventDispatcher::Instance().PostEvent(eventID, param);
}

template <class T, class Id, class Base, class... Param>
void RemoveListener(T& listener, const Id& eventID, void (Base::*callback)(Param...)) {
  EventDispatcher::Instance().RemoveListener(eventID, EventHandler(listener, callback));
}

}  // namespace EventDispatcherExtension
}  // namespace Harlune

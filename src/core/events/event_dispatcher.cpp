/*
 * Stores handlers in two maps, one keyed by enum and one by string, and runs the same three
 * templates on both. The two kinds of id never meet, so a post reaches only handlers registered
 * with the same kind.
 */
#include "core/events/event_dispatcher.h"

namespace Harlune {
namespace {

template <class Id>
using Listeners = std::map<Id, std::vector<EventHandler>>;

void Append(std::vector<EventHandler>& handlers, EventHandler callback) {
  // Handlers of dead owners are dropped here, when another registers for the same id; until then
  // they stay in the list and do nothing when called.
  std::erase_if(handlers, [](const EventHandler& handler) { return !handler.IsAlive(); });
  handlers.push_back(std::move(callback));
}

template <class Id>
void Deliver(Listeners<Id>& listeners, const Id& eventID, const EventParam& param) {
  const auto entry = listeners.find(eventID);
  if (entry == listeners.end()) return;
  // Iterating over the stored vector instead would break as soon as a handler changed it. A
  // handler removed during the post is still called this time if its owner lives.
  const std::vector<EventHandler> handlers = entry->second;  // a handler may register or remove
  if (handlers.empty()) listeners.erase(entry);
  // A payload of another type than the handler's method takes throws bad_any_cast, and the
  // handlers after it are not called.
  for (const EventHandler& handler : handlers) handler(param);
}

template <class Id>
void RemoveLast(Listeners<Id>& listeners, const Id& eventID, const EventHandler& callback) {
  const auto entry = listeners.find(eventID);
  if (entry == listeners.end()) return;
  std::vector<EventHandler>& handlers = entry->second;
  const auto last = std::find(handlers.rbegin(), handlers.rend(), callback);
  // base() points one past the element found, hence prev. Removing A from A, B, A erases index 2
  // and leaves A, B. An emptied list stays in the map until the next post of its id.
  if (last != handlers.rend()) handlers.erase(std::prev(last.base()));
}

}  // namespace

void EventDispatcher::RegisterListener(HLEventID eventID, EventHandler callback) {
  Append(m_listenersHL[eventID], std::move(callback));
}

void EventDispatcher::PostEvent(HLEventID eventID, const EventParam& param) { Deliver(m_listenersHL, eventID, param); }

void EventDispatcher::RemoveListener(HLEventID eventID, const EventHandler& callback) {
  RemoveLast(m_listenersHL, eventID, callback);
}

void EventDispatcher::RegisterListener(const std::string& eventID, EventHandler callback) {
  Append(m_listenerString[eventID], std::move(callback));
}

void EventDispatcher::PostEvent(const std::string& eventID, const EventParam& param) {
  Deliver(m_listenerString, eventID, param);
}

void EventDispatcher::RemoveListener(const std::string& eventID, const EventHandler& callback) {
  RemoveLast(m_listenerString, eventID, callback);
}

// A post under way still finishes, as Deliver works on its own copy.
void EventDispatcher::ClearAllListener() {
  m_listenersHL.clear();
  m_listenerString.clear();
}

}  // namespace Harlune

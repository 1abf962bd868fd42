#pragma once

#include <any>
#include <functional>

#include "core/prelude.h"

namespace Harlune {

// An event's payload; it may be empty.
using EventParam = std::any;

// An operation of an owner. It is never called once the owner is gone.
class EventHandler {
 public:
  // The method takes nothing, the EventParam, or the exact type that the event carries.
  template <std::derived_from<Owner> T, class Base, class... Param>
  EventHandler(T& owner, void (Base::*method)(Param...))
      : m_owner(owner),
        m_call([&owner, method]([[maybe_unused]] const EventParam& param) {
          (owner.*method)(Unpack<std::remove_cvref_t<Param>>(param)...);
        }),
        m_method(method),
        m_isSameMethod([](const std::any& mine, const std::any& other) {
          const auto* candidate = std::any_cast<decltype(method)>(&other);
          return candidate && *candidate == std::any_cast<decltype(method)>(mine);
        }) {}
  // A closure equals no other handler, so it stays registered for as long as its owner lives.
  EventHandler(const Owner& owner, std::function<void(const EventParam&)> call)
      : m_owner(owner), m_call(std::move(call)) {}

  bool IsAlive() const { return m_owner; }
  void operator()(const EventParam& param) const {
    if (IsAlive()) m_call(param);
  }
  bool operator==(const EventHandler& other) const {
    return m_owner.Get() == other.m_owner.Get() && m_isSameMethod && m_isSameMethod(m_method, other.m_method);
  }

 private:
  template <class Payload>
  static const Payload& Unpack(const EventParam& param) {
    if constexpr (std::is_same_v<Payload, EventParam>) {
      return param;
    } else {
      return std::any_cast<const Payload&>(param);
    }
  }

  Handle<const Owner> m_owner;
  std::function<void(const EventParam&)> m_call;
  std::any m_method;
  bool (*m_isSameMethod)(const std::any&, const std::any&) = nullptr;
};

}  // namespace Harlune

#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

// Anything that routines, tweens, listeners and callbacks can be bound to. They are dropped when it dies.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) {}  // a copy has a life of its own
  Owner& operator=(const Owner&) { return *this; }
  virtual ~Owner() { Expire(); }

  bool IsAlive() const { return *m_alive; }

 protected:
  void Expire() { *m_alive = false; }

 private:
  template <class>
  friend class Handle;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A pointer that reads as empty once its target has been destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : m_target(&target), m_alive(static_cast<const Owner&>(target).m_alive) {}
  Handle(T* target) {
    if (target) *this = Handle(*target);
  }

  T* Get() const { return m_alive && *m_alive ? m_target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) throw std::logic_error("use of an empty handle");
    return *m_target;
  }

 private:
  T* m_target = nullptr;
  std::shared_ptr<const bool> m_alive;
};

// Wraps a callback so that it does nothing once `owner` is gone.
template <class F>
auto Bind(const Owner& owner, F callback) {
  return [alive = Handle<const Owner>(owner), callback = std::move(callback)](auto&&... args) {
    if (alive) callback(std::forward<decltype(args)>(args)...);
  };
}

template <std::derived_from<Owner> T, class Base, class... Args>
auto Bind(T& owner, void (Base::*method)(Args...)) {
  return [alive = Handle<T>(owner), method](Args... args) {
    if (alive) (alive.Get()->*method)(args...);
  };
}

}  // namespace engine

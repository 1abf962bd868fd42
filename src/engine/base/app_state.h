#pragma once

#include <utility>

namespace engine {

namespace detail {
void AtAppEnd(void (*destroy)());
void EndAppState();
int AppGeneration();
}  // namespace detail

// The running app's one T: made on first use, destroyed when the app ends. Main thread only.
template <class T>
T& AppState() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::AtAppEnd([] { delete std::exchange(instance, nullptr); });
  }
  return *instance;
}

// A static variable that every app finds at its initial value.
template <class T>
class AppValue {
 public:
  AppValue() : m_initial() {}
  explicit AppValue(T initial) : m_initial(std::move(initial)) {}
  AppValue(const AppValue&) = delete;

  T& operator*() {
    if (std::exchange(m_generation, detail::AppGeneration()) != detail::AppGeneration()) m_value = m_initial;
    return m_value;
  }
  T* operator->() { return &**this; }
  operator T&() { return **this; }
  AppValue& operator=(T value) {
    **this = std::move(value);
    return *this;
  }

 private:
  T m_initial;
  T m_value{};
  int m_generation = -1;
};

}  // namespace engine

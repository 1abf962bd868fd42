#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Button : public Widget {
 public:
  // `action` is a callable, or a member function of `owner`.
  template <class T, class F>
  Button& OnClick(T& owner, F action) {
    clicked.Connect(owner, std::move(action));
    return *this;
  }

  void OnPress(const Touch&) override;
  void OnRelease(const Touch&, bool wasClick) override;

  bool interactable = true;
  bool clicksOnPress = false;  // for buttons that are played in time
  Signal<> clicked;
  Signal<bool> pressedChanged;

 private:
  int m_fingers = 0;
};

class Toggle : public Button {
 public:
  // `mark` shows while the toggle is on.
  explicit Toggle(Object& mark) : m_mark(mark) { m_mark.SetActive(false); }

  bool IsOn() const { return m_mark.IsActiveSelf(); }
  void SetOn(bool on);

  Signal<bool> changed;

 private:
  void OnCreate() override {
    OnClick(*this, [this] { SetOn(!IsOn()); });
  }

  Object& m_mark;
};

}  // namespace engine

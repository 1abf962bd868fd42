#pragma once

#include <map>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {

// Sets the start pose and returns the tween or sequence that plays from it.
using Motion = std::function<Tween()>;

// Named states of which one plays at a time, and triggers that lead to them.
class Animator : public Component {
 public:
  Animator& AddState(const std::string& name, Motion motion);
  Animator& AddTrigger(const std::string& trigger, const std::string& state);
  // The state that plays every time the animator becomes active.
  Animator& SetEntry(const std::string& state);

  void Play(const std::string& state);  // from its start
  void SetTrigger(const std::string& trigger);
  const std::string& CurrentState() const { return m_current; }

 private:
  void OnEnable() override;
  void OnDisable() override { m_playing.Kill(); }

  std::map<std::string, Motion> m_states;
  std::map<std::string, std::string> m_triggers;
  std::string m_entry, m_current;
  Tween m_playing;
};

// An effect that plays on request. Asking again finishes the running one first, so pulses never pile up.
class Feedback : public Component {
 public:
  explicit Feedback(Motion motion) : m_motion(std::move(motion)) {}

  void Play() {
    m_playing.Complete();
    m_playing = m_motion();
  }
  bool IsPlaying() const { return m_playing.IsPlaying(); }

 private:
  Motion m_motion;
  Tween m_playing;
};

}  // namespace engine

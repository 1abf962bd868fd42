/*
 * Runs one tween per animator: a trigger resolves to a state name, and Play starts that state's
 * motion. Names are looked up only when used, so a trigger may be added before its state.
 */
#include "engine/anim/animator.h"

#include "engine/base/log.h"

namespace engine {

Animator& Animator::AddState(const std::string& name, Motion motion) {
  m_states[name] = std::move(motion);
  return *this;
}

Animator& Animator::AddTrigger(const std::string& trigger, const std::string& state) {
  m_triggers[trigger] = state;
  return *this;
}

Animator& Animator::SetEntry(const std::string& state) {
  m_entry = state;
  // An animator that is already active gets no OnEnable now, so the entry starts here and its
  // state must have been added.
  if (IsActive()) Play(state);
  return *this;
}

void Animator::Play(const std::string& state) {
  const auto motion = m_states.find(state);
  if (motion == m_states.end()) return Log::Error("an animator has no state " + state);
  // Killed before the new motion sets its start pose, so that the old tween cannot write over it.
  // An unknown state returns earlier and leaves the running one alone.
  m_playing.Kill();
  m_current = state;
  m_playing = motion->second();
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto state = m_triggers.find(trigger);
  if (state == m_triggers.end()) return Log::Error("an animator has no trigger " + trigger);
  Play(state->second);
}

void Animator::OnEnable() {
  if (!m_entry.empty()) Play(m_entry);
}

}  // namespace engine

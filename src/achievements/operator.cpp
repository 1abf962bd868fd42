/*
 * Turns the changes of a property into done and undone signals. The constructor connects to the
 * property; each change refreshes the last seen value and compares it with the target.
 */
#include "achievements/operator.h"

namespace Harlune::Achievement {

Operator::Operator(OperatorModel model, Property& property) : m_data(std::move(model)), m_property(property) {
  property.OnValueChanged.Connect(*this, &Operator::OnValueChanged);
}

void Operator::SetOperatorCompleteCallBack(const Owner& owner, Callback callback) {
  if (Accepts(callback, m_hasDoneListener)) OnOperatorDone.Connect(owner, std::move(callback));
}

void Operator::SetOperatorUndoneCallback(const Owner& owner, Callback callback) {
  if (Accepts(callback, m_hasUndoneListener)) OnOperatorUndone.Connect(owner, std::move(callback));
}

bool Operator::Accepts(const Callback& callback, bool& hasListener) const {
  // The test of the callback comes first, so an empty one does not use up the only place of a
  // solo-use operator.
  return callback && !(std::exchange(hasListener, true) && IsSoloUse());
}

void Operator::Reset() {
  SetCompleted(false);
  m_property.Reset();
}

void Operator::OnValueChanged(Property& property) {
  m_currentValue = property.Value();
  SetCompleted(m_currentValue >= TargetValue());
}

void Operator::SetCompleted(bool completed) {
  // Signals only when the state flips. With a target of 10, going from 9 to 10 raises done, 11
  // raises nothing, and a fall to 0 raises undone.
  if (std::exchange(m_isCompleted, completed) != completed) (completed ? OnOperatorDone : OnOperatorUndone)(*this);
}

}  // namespace Harlune::Achievement

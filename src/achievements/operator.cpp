#include "achievements/operator.h"

namespace Harlune::Achievement {

Operator::Operator(OperatorModel model, Property& property) : m_data(std::move(model)), m_property(property) {
  property.OnValueChanged.Connect(*this, &Operator::OnValueChanged);
}

void Operator::SetOperatorCompleteCallBack(const Owner& owner, Callback callback) {
  Listen(OnOperatorDone, owner, std::move(callback));
}

void Operator::SetOperatorUndoneCallback(const Owner& owner, Callback callback) {
  Listen(OnOperatorUndone, owner, std::move(callback));
}

void Operator::Listen(Event& event, const Owner& owner, Callback callback) const {
  if (!callback || (IsSoloUse() && event.hasListener)) return;
  event.hasListener = true;
  event.raise.Connect(owner, std::move(callback));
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
  if (std::exchange(m_isCompleted, completed) != completed)
    (completed ? OnOperatorDone : OnOperatorUndone).raise(*this);
}

}  // namespace Harlune::Achievement

#pragma once

#include "achievements/property.h"

namespace Harlune::Achievement {

// Watches a property for a target. It is not done before the property has been set once.
class Operator : public Owner {
 public:
  using Callback = std::function<void(Operator&)>;

  Operator(OperatorModel model, Property& property);
  Operator(const Operator&) = delete;

  // A solo-use operator takes only the first callback of each kind.
  void SetOperatorCompleteCallBack(const Owner& owner, Callback callback);
  void SetOperatorUndoneCallback(const Owner& owner, Callback callback);
  // Resets the property too.
  void Reset();

  const OperatorModel& Data() const { return m_data; }
  const std::string& ID() const { return m_data.ID; }
  const std::string& PropertyID() const { return m_data.PropertyID; }
  int CurrentValue() const { return m_currentValue; }
  int TargetValue() const { return m_data.TargetValue; }
  bool IsSoloUse() const { return m_data.IsSoloUse; }
  bool IsCompleted() const { return m_isCompleted; }

  Signal<Operator&> OnOperatorDone, OnOperatorUndone;

 private:
  bool Accepts(const Callback& callback, bool& hasListener) const;
  void OnValueChanged(Property& property);
  void SetCompleted(bool completed);

  OperatorModel m_data;
  Property& m_property;
  int m_currentValue = 0;  // as last seen
  bool m_isCompleted = false;
  bool m_hasDoneListener = false, m_hasUndoneListener = false;
};

}  // namespace Harlune::Achievement

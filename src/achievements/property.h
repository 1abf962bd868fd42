#pragma once

#include "achievements/achievement_models.h"
#include "core/prelude.h"

namespace Harlune::Achievement {

// A count that tells of its changes.
class Property {
 public:
  explicit Property(PropertyModel data) : m_Data(std::move(data)) {}
  Property(std::string id, int initialValue, int value) : m_Data{std::move(id), value, initialValue} {}
  Property(const Property&) = delete;

  const PropertyModel& Data() const { return m_Data; }
  const std::string& ID() const { return m_Data.ID; }
  int InitialValue() const { return m_Data.InitValue; }
  int Value() const { return m_Data.CurrentValue; }
  // Tells the listeners even when the value stays the same.
  void SetValue(int value) {
    m_Data.CurrentValue = value;
    OnValueChanged(*this);
  }
  void Reset() { SetValue(InitialValue()); }

  Signal<Property&> OnValueChanged;

 private:
  PropertyModel m_Data;
};

}  // namespace Harlune::Achievement

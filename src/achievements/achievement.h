#pragma once

#include "achievements/operator.h"

namespace Harlune::Achievement {

class AchievementManager;

// Unlocks when all its operators are done. Only a reset takes that back.
class Achievement : public Owner {
 public:
  // None when either is missing. Both must outlive it.
  static std::unique_ptr<Achievement> CreateAchievement(AchievementDataModel* data, AchievementManager* manager);
  Achievement(AchievementDataModel& data, AchievementManager& manager) : m_manager(manager), m_data(data) {}

  void Initialize();
  void TryUnlockAchievement();
  void Reset();
  float GetCurrentProgress() const;       // 0 to 1
  std::string GetProgressString() const;  // "7/13"

  AchievementDataModel& Data() const { return m_data; }
  const std::string& ID() const { return m_data.ID; }
  const std::string& DisplayName() const { return m_data.Title; }
  const std::string& Description() const { return m_data.Description; }
  bool IsUnlocked() const { return m_data.IsUnlocked; }
  int NumOperatorCompleted() const { return m_operatorCompleted; }

  Signal<Achievement&> OnAchievementCompleted;

 private:
  AchievementManager& m_manager;
  AchievementDataModel& m_data;
  std::vector<Operator*> m_operatorsDic;  // by the index of their condition, up to the first unknown property
  int m_totalOperator = 0;
  int m_operatorCompleted = 0;
};

}  // namespace Harlune::Achievement

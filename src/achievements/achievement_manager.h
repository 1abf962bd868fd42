#pragma once

#include <map>
#include <optional>

#include "achievements/achievement.h"
#include "core/singleton_component.h"

namespace Harlune::Achievement {

// Counts the properties, unlocks the achievements and pays their rewards. Unknown ids are ignored.
class AchievementManager : public SingletonComponent<AchievementManager> {
 public:
  // Builds everything anew from the data files and the profile, and starts a new day if one has begun.
  void Initialize();
  void SaveAchievementData();
  void RestoreAchievementsUserData();

  // --- Properties

  void LogAchievement(const std::string& propertyID, int value = 1, bool saveData = true);
  void IncreaseAchievementProperty(const std::string& propertyID, int value);
  void SetPropertyValue(const std::string& propertyID, int value);
  int GetPropertyValue(const std::string& propertyID) const;  // -1 for an unknown id
  std::vector<PropertyModel> GetAllPropertiesData() const;
  void ResetPropertiesByTag(AchievementTag tag);

  // --- Achievements

  // Pays once, whether or not it is unlocked. Only the model's id counts.
  void ClaimAchievement(const AchievementDataModel& model);
  void MarkAchievementAsClaimed(const std::string& id);
  void MarkAchievementAsUnlocked(const std::string& id);
  std::vector<AchievementDataModel> GetAchievementData(std::optional<AchievementTag> tag = std::nullopt) const;
  float GetAchievementProgress(const std::string& id) const;
  std::optional<std::string> GetAchievementProgressString(const std::string& id) const;
  void ResetAchievementsByTag(AchievementTag tag);
  // No reward is waiting to be claimed.
  bool IsAchievementCompletedHasClaimed(std::optional<AchievementTag> tag = std::nullopt) const;
  std::vector<Achievement*> CheckAllAchievements() const { return {}; }

  template <class T>
  using ById = std::map<std::string, std::unique_ptr<T>>;
  const ById<Achievement>& AchievementsDic() const { return m_achievementsDic; }
  const ById<Operator>& OperatorsDic() const { return m_operatorsDic; }
  const ById<Property>& PropertiesDic() const { return m_Properties; }

  Signal<Achievement&> OnAchievementUnlocked;

 private:
  friend Achievement;
  // Conditions with the same property and target share one. None for an unknown property.
  Operator* AddOperator(OperatorModel& condition);
  void LoadAchievements();
  void StoreStates() const;
  void StoreProperties() const;
  void CheckNewDay();

  std::vector<AchievementDataModel> m_listAchievements;
  ById<Property> m_Properties;
  ById<Operator> m_operatorsDic;
  ById<Achievement> m_achievementsDic;
  // In the order of the files.
  std::vector<std::string> m_PropertiesIDs;
  std::vector<std::string> m_AchievementsIDs;
  std::string m_lastDailyReset;
};

}  // namespace Harlune::Achievement

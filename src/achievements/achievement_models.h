#pragma once

#include "core/records/small_records.h"

namespace Harlune {

// The properties that the game knows.
namespace AchievementID {
inline constexpr char PLAY_SONG[] = "play_song";
inline constexpr char REVIVE[] = "revive";
inline constexpr char UNLOCK_SONG[] = "unlock_song";
inline constexpr char GET_STAR[] = "get_star";
inline constexpr char DAILY_3_STAR[] = "daily_3_star";
inline constexpr char DAILY_PLAY_SONG[] = "daily_play_song";
inline constexpr char DAILY_UNLOCK_SONG[] = "daily_unlock_song";
inline constexpr char DAILY_REVIVE[] = "daily_revive";
inline constexpr char LOGIN_FACEBOOK[] = "login_facebook";
}  // namespace AchievementID

namespace Achievement {

enum class AchievementTag { Daily, Once };

// Something that is counted.
struct PropertyModel {
  void Copy(const PropertyModel& model) { *this = model; }

  std::string ID;
  int CurrentValue = 0;
  int InitValue = 0;  // what a reset returns it to
  AchievementTag Tag = AchievementTag::Daily;

  RECORD_FIELDS(ID, CurrentValue, InitValue, Tag)
};

struct PropertyModelList {
  std::vector<PropertyModel> ListProperty;

  RECORD_FIELDS(ListProperty)
};

// A condition: a property has reached a target.
struct OperatorModel {
  std::string ID;  // replaced on loading by the property and the target: "play_song10"
  std::string PropertyID;
  int TargetValue = 0;
  bool IsSoloUse = false;  // reports to the first achievement that has it, and to no other

  RECORD_FIELDS(ID, PropertyID, TargetValue, IsSoloUse)
};

// What the profile keeps of an achievement.
struct AchievementUserModel {
  std::string ID;
  bool IsClaimed = false;
  bool IsUnlocked = false;

  RECORD_FIELDS(ID, IsClaimed, IsUnlocked)
};

struct AchievementUserModelList {
  std::vector<AchievementUserModel> ListAchievements;
  std::string LastDailyReset;  // written with the states that the reset made; empty in older saves

  RECORD_FIELDS(ListAchievements, LastDailyReset)
};

struct AchievementDataModel {
  AchievementUserModel State() const { return {ID, IsClaimed, IsUnlocked}; }
  void Copy(const AchievementUserModel& state) {
    ID = state.ID;
    IsClaimed = state.IsClaimed;
    IsUnlocked = state.IsUnlocked;
  }
  // Leaves the texts and the tag.
  void Copy(const AchievementDataModel& model) {
    Copy(model.State());
    ListConditions = model.ListConditions;
    ListReward = model.ListReward;
  }

  std::string ID;
  std::string AchievementListID;
  std::string Title;
  std::string Description;
  std::string Icon;
  std::vector<OperatorModel> ListConditions;  // all must be done
  std::vector<RewardDataModel> ListReward;
  bool IsClaimed = false;
  bool IsUnlocked = false;
  AchievementTag Tag = AchievementTag::Daily;

  RECORD_FIELDS(ID, AchievementListID, Title, Description, Icon, ListConditions, ListReward, IsClaimed, IsUnlocked, Tag)
};

struct AchievementModelList {
  std::vector<AchievementDataModel> ListAchievements;

  RECORD_FIELDS(ListAchievements)
};

struct AchievementRewardModel {
  std::string type;
  int value = 0;

  RECORD_FIELDS(type, value)
};

}  // namespace Achievement
}  // namespace Harlune

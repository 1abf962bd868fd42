/*
 * Builds properties, operators and achievements from the data files, lays the profile's saved
 * progress over them and writes it back. A count changes a property, whose signal reaches its
 * operators; they unlock achievements, and the manager passes that on through
 * OnAchievementUnlocked. Initialize must come first, since the other methods look ids up in the
 * maps it fills. The maps sort by id, so separate id lists keep the order of the files.
 */
#include "achievements/achievement_manager.h"

#include "core/events/event_dispatcher.h"
#include "core/game_data_file_path.h"
#include "core/hl_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "core/util/list_extension.h"
#include "core/util/numbers.h"
#include "engine/storage/record_json.h"

namespace Harlune::Achievement {
namespace {

// Returns a pointer that the map still owns, or null. Unlike operator[], a lookup adds no entry
// for an unknown id.
template <class T>
T* Find(const AchievementManager::ById<T>& all, const std::string& id) {
  const auto entry = all.find(id);
  return entry == all.end() ? nullptr : entry->second.get();
}

}  // namespace

// --- Loading and saving

void AchievementManager::Initialize() {
  // Users go before what they use: achievements point to operators and into m_listAchievements,
  // and operators refer to properties.
  m_achievementsDic.clear();
  m_operatorsDic.clear();
  m_Properties.clear();
  m_AchievementsIDs.clear();
  m_PropertiesIDs.clear();

  const auto properties =
      LoadAsset<PropertyModelList>(GameDataFilePath::ACHIEVEMENT_PROPERTY).value_or(PropertyModelList());
  for (const PropertyModel& model : properties.ListProperty) {
    // The first of two properties with the same id wins, and its id is listed once. Every listed
    // id is therefore in the map, which the at() calls below rely on.
    if (m_Properties.emplace(model.ID, std::make_unique<Property>(model)).second) m_PropertiesIDs.push_back(model.ID);
  }
  // The properties must exist by now, because creating an achievement looks up those its
  // conditions name.
  LoadAchievements();
  for (AchievementDataModel& model : m_listAchievements) {
    if (m_achievementsDic.contains(model.ID)) continue;
    // The achievement keeps a reference to this element, so m_listAchievements must not grow or be
    // replaced while achievements live.
    const auto& achievement = m_achievementsDic[model.ID] = Achievement::CreateAchievement(&model, this);
    achievement->OnAchievementCompleted.Connect(*this, [this](Achievement& done) { OnAchievementUnlocked(done); });
    m_AchievementsIDs.push_back(model.ID);
  }
  // Values are restored only after every achievement is connected, since setting them is what
  // unlocks. Achievements earned in earlier sessions thus raise OnAchievementUnlocked again on
  // loading.
  RestoreAchievementsUserData();
  CheckNewDay();
}

void AchievementManager::LoadAchievements() {
  m_listAchievements = LoadAsset<AchievementModelList>(GameDataFilePath::ACHIEVEMENT_DATA)
                           .value_or(AchievementModelList())
                           .ListAchievements;
  const ProfileManager& profile = ProfileManager::Instance();
  // Cleared before StoreStates, which writes this date: a profile without a record must not
  // inherit the date of the one loaded before.
  m_lastDailyReset.clear();
  if (profile.AchievementUserValue().empty()) StoreStates();
  const auto saved = PartlyFromJson<AchievementUserModelList>(profile.AchievementUserValue());
  m_lastDailyReset = saved.LastDailyReset;
  for (AchievementDataModel& model : m_listAchievements) {
    // An achievement that the save does not know keeps the state from its data file.
    if (const auto* state = FindBy(saved.ListAchievements, &AchievementUserModel::ID, model.ID)) model.Copy(*state);
    model.IsUnlocked = false;  // follows from the properties
  }
}

// The operator copies the first condition with this property and target, so that one's IsSoloUse
// also holds for later conditions that share it.
Operator* AchievementManager::AddOperator(OperatorModel& condition) {
  condition.ID = condition.PropertyID + std::to_string(condition.TargetValue);
  if (Operator* shared = Find(m_operatorsDic, condition.ID)) return shared;
  Property* property = Find(m_Properties, condition.PropertyID);
  return property ? (m_operatorsDic[condition.ID] = std::make_unique<Operator>(condition, *property)).get() : nullptr;
}

// Goes by the ids of the data files: saved properties no longer listed there are dropped, and new
// ones start at 0, not at InitValue. Without a saved record nothing is set, and the operators stay
// undone until the first count.
void AchievementManager::RestoreAchievementsUserData() {
  const ProfileManager& profile = ProfileManager::Instance();
  if (profile.AchievementPropertiesValue().empty() || profile.AchievementUserValue().empty()) return;
  const auto saved = PartlyFromJson<PropertyModelList>(profile.AchievementPropertiesValue());
  for (const std::string& id : m_PropertiesIDs) {
    const PropertyModel* model = FindBy(saved.ListProperty, &PropertyModel::ID, id);
    SetPropertyValue(id, model ? model->CurrentValue : 0);
  }
  StoreProperties();
}

void AchievementManager::CheckNewDay() {
  using HLPlayerPrefsDefine::DAILY_ACHIEVEMENTS;
  // The settings are written apart from the profile and may lag behind it; a second reset would pay again.
  std::string& last = m_lastDailyReset;
  // Saves without a date of their own fall back on the one in the settings.
  if (last.empty()) last = Prefs::GetString(DAILY_ACHIEVEMENTS);
  const auto lastReset = Dates::Parse(last);
  // With no readable date at all, today is only noted and nothing is reset. A date from yesterday
  // resets the daily achievements; one from today changes nothing.
  if (!lastReset || Dates::IsBeforeToday(*lastReset)) {
    // Set before the save below, so that the new date and the reset states go into the same
    // record.
    last = Dates::NowText();
    if (lastReset) {
      ResetAchievementsByTag(AchievementTag::Daily);
      SaveAchievementData();
      // The date must never be on the disk without the reset, or yesterday's claims would come back.
      return ProfileManager::Instance().SaveNow(Bind(*this, [date = last](bool saved) {
        // The settings get the date only once the profile is saved. After a failed save they keep
        // the old one.
        if (saved) Prefs::SetString(DAILY_ACHIEVEMENTS, date);
      }));
    }
  }
  // Reached on the same day or on the first start, to bring the settings level with the profile.
  Prefs::SetString(DAILY_ACHIEVEMENTS, last);
}

void AchievementManager::SaveAchievementData() {
  if (m_Properties.empty() && m_listAchievements.empty()) return;  // not loaded: the saved progress must stay
  // Both records are handed to the profile before it saves, so counts and claims go out together.
  StoreProperties();
  StoreStates();
  ProfileManager::Instance().SaveLocalUserData(false);
}

void AchievementManager::StoreStates() const {
  AchievementUserModelList states{.LastDailyReset = m_lastDailyReset};
  for (const AchievementDataModel& model : m_listAchievements) states.ListAchievements.push_back(model.State());
  ProfileManager::Instance().SetAchievementUserValue(ToJson(states));
}

void AchievementManager::StoreProperties() const {
  ProfileManager::Instance().SetAchievementPropertiesValue(ToJson(PropertyModelList{GetAllPropertiesData()}));
}

// --- Properties

void AchievementManager::LogAchievement(const std::string& propertyID, int value, bool saveData) {
  IncreaseAchievementProperty(propertyID, value);
  // A caller with several counts can pass false for all but the last and save once.
  if (saveData) SaveAchievementData();
}

void AchievementManager::IncreaseAchievementProperty(const std::string& propertyID, int value) {
  // For an unknown id the sum starts from -1, but SetPropertyValue then discards it.
  SetPropertyValue(propertyID, SaturatedSum(GetPropertyValue(propertyID), value));
}

void AchievementManager::SetPropertyValue(const std::string& propertyID, int value) {
  if (Property* property = Find(m_Properties, propertyID)) property->SetValue(value);
}

int AchievementManager::GetPropertyValue(const std::string& propertyID) const {
  const Property* property = Find(m_Properties, propertyID);
  return property ? property->Value() : -1;
}

std::vector<PropertyModel> AchievementManager::GetAllPropertiesData() const {
  std::vector<PropertyModel> models;
  for (const std::string& id : m_PropertiesIDs) models.push_back(m_Properties.at(id)->Data());
  return models;
}

// Leaves the achievements' flags alone, unlike ResetAchievementsByTag: what was unlocked or
// claimed stays so.
void AchievementManager::ResetPropertiesByTag(AchievementTag tag) {
  for (const PropertyModel& model : GetAllPropertiesData()) {
    if (model.Tag == tag) m_Properties.at(model.ID)->Reset();
  }
}

// --- Achievements

void AchievementManager::ClaimAchievement(const AchievementDataModel& model) {
  // The caller may hold an outdated copy from GetAchievementData, so the registered data decides.
  // A second claim with a copy that still says unclaimed pays nothing.
  const Achievement* registered = Find(m_achievementsDic, model.ID);
  if (!registered || registered->Data().IsClaimed) return;
  // Marked before paying, so that a claim made again during the payment finds it taken.
  MarkAchievementAsClaimed(model.ID);
  ProfileManager& profile = ProfileManager::Instance();
  for (const RewardDataModel& reward : registered->Data().ListReward) {
    // Rewards of other types pay nothing here.
    if (reward.Type == RewardType::Coin)
      profile.CurrencyCoinEarn(reward.Value, ProfileManager::CURRENCY_ACHIEVEMENT, profile.Level());
  }
  PostEvent(*this, HLEventID::AchievementDisplayStatus);
  // Last, so that the save includes both the claim and the coins.
  SaveAchievementData();
}

void AchievementManager::MarkAchievementAsClaimed(const std::string& id) {
  if (Achievement* achievement = Find(m_achievementsDic, id)) achievement->Data().IsClaimed = true;
}

// Sets the flag without raising the unlock signal or saving. The next Initialize clears it unless
// the properties earn it.
void AchievementManager::MarkAchievementAsUnlocked(const std::string& id) {
  if (Achievement* achievement = Find(m_achievementsDic, id)) achievement->Data().IsUnlocked = true;
}

// Returns copies: they do not follow later changes, and editing them does not affect the manager.
std::vector<AchievementDataModel> AchievementManager::GetAchievementData(std::optional<AchievementTag> tag) const {
  std::vector<AchievementDataModel> models;
  for (const std::string& id : m_AchievementsIDs) {
    const AchievementDataModel& model = m_achievementsDic.at(id)->Data();
    if (!tag || model.Tag == *tag) models.push_back(model);
  }
  return models;
}

float AchievementManager::GetAchievementProgress(const std::string& id) const {
  const Achievement* achievement = Find(m_achievementsDic, id);
  return achievement ? achievement->GetCurrentProgress() : 0;
}

std::optional<std::string> AchievementManager::GetAchievementProgressString(const std::string& id) const {
  const Achievement* achievement = Find(m_achievementsDic, id);
  return achievement ? std::optional(achievement->GetProgressString()) : std::nullopt;
}

void AchievementManager::ResetAchievementsByTag(AchievementTag tag) {
  for (const AchievementDataModel& model : GetAchievementData(tag)) m_achievementsDic.at(model.ID)->Reset();
}

// Locked achievements do not matter, and an empty selection gives true. One that is unlocked but
// unclaimed gives false.
bool AchievementManager::IsAchievementCompletedHasClaimed(std::optional<AchievementTag> tag) const {
  return std::ranges::none_of(GetAchievementData(tag),
                              [](const auto& model) { return model.IsUnlocked && !model.IsClaimed; });
}

}  // namespace Harlune::Achievement

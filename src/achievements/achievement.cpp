/*
 * Unlocks an achievement once the operators watching its conditions are all done. Initialize
 * obtains the operators from the manager, which may share them between achievements, and hooks
 * TryUnlockAchievement to each one's done signal. That method recounts, sets the flag in the
 * referenced data and signals the manager. Progress is read from the operators at the time of the
 * call.
 */
#include "achievements/achievement.h"

#include "achievements/achievement_manager.h"
#include "core/util/common.h"

namespace Harlune::Achievement {

// Data already marked as unlocked gets no watchers, so its progress reads 0 and "0/0".
std::unique_ptr<Achievement> Achievement::CreateAchievement(AchievementDataModel* data, AchievementManager* manager) {
  if (!data || !manager) return nullptr;
  auto achievement = std::make_unique<Achievement>(*data, *manager);
  if (!data->IsUnlocked) achievement->Initialize();
  return achievement;
}

void Achievement::Initialize() {
  m_operatorsDic.clear();
  m_operatorCompleted = 0;
  // The total covers every condition before any is looked up. If the second of three is unknown,
  // one watcher faces a total of 3, so the achievement cannot unlock.
  m_totalOperator = static_cast<int>(m_data.ListConditions.size());
  for (OperatorModel& condition : m_data.ListConditions) {
    Operator* watcher = m_manager.AddOperator(condition);
    if (!watcher)
      return Common::LogErrorFormat("the achievement {0} needs the unknown property {1}", ID(), condition.PropertyID);
    watcher->SetOperatorCompleteCallBack(*this, [this](Operator&) { TryUnlockAchievement(); });
    watcher->SetOperatorUndoneCallback(*this, [](Operator&) {});  // an unlock is not withdrawn
    m_operatorsDic.push_back(watcher);
  }
}

void Achievement::TryUnlockAchievement() {
  // Counted afresh, not incremented, because an operator can become undone and then done again.
  m_operatorCompleted = static_cast<int>(std::ranges::count_if(m_operatorsDic, &Operator::IsCompleted));
  if (m_operatorCompleted != m_totalOperator) return;
  m_data.IsUnlocked = true;
  OnAchievementCompleted(*this);
}

void Achievement::Reset() {
  // The flags go first: a property whose initial value already meets the target completes its
  // operator again during the reset, and that new unlock must not be wiped.
  m_data.IsUnlocked = m_data.IsClaimed = false;
  for (Operator* watcher : m_operatorsDic) watcher->Reset();
}

// A finished condition counts as 1 however far it overshoots. With 12 of 10 and 2 of 5 the result
// is (1 + 0.4) / 2 = 0.7. An unfinished one with a target of 0 adds nothing, which avoids a
// division by zero.
float Achievement::GetCurrentProgress() const {
  float done = 0;
  for (const Operator* watcher : m_operatorsDic) {
    if (watcher->IsCompleted()) {
      done += 1;
    } else if (watcher->TargetValue() > 0) {
      done += static_cast<float>(watcher->CurrentValue()) / static_cast<float>(watcher->TargetValue());
    }
  }
  return m_totalOperator > 0 ? done / static_cast<float>(m_totalOperator) : 0;
}

std::string Achievement::GetProgressString() const {
  // 64 bits keep the sums of several int counts from overflowing. The cap makes a single 12 of 10
  // read "10/10".
  std::int64_t current = 0, target = 0;
  for (const Operator* watcher : m_operatorsDic) {
    current += watcher->CurrentValue();
    target += watcher->TargetValue();
  }
  return fmt::format("{}/{}", std::min(current, target), target);
}

}  // namespace Harlune::Achievement

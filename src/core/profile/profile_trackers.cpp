// ProfileManager: the checkpoints of a player's ad value and first week.

#include "ads/ads_event.h"
#include "analytics/tracking_manager.h"
#include "core/hl_game_config.h"
#include "core/profile/profile_manager.h"
#include "core/util/list_extension.h"

namespace Harlune {
namespace {

// Compared with whole days since the first start, so days 0 to 7 pass and day 8 does not.
constexpr int kLastDayOfFirstWeek = 7;

// False when no checkpoint lies above `reached`.
template <class T>
bool FindNextCheckpoint(const std::vector<T>& checkpoints, T reached, T& next) {
  // Takes the first match in list order, so a list must ascend for this to be the nearest. With 5,
  // 10 and 20, having reached 10 gives 20; having reached 20 leaves `next` as it was.
  const auto above = std::ranges::find_if(checkpoints, [reached](T checkpoint) { return checkpoint > reached; });
  if (above != checkpoints.end()) next = *above;
  return above != checkpoints.end();
}

void LogCheckpoint(const std::string& eventName, int checkpoint) {
  TrackingManager::Instance().LogEvent(eventName + "_" + std::to_string(checkpoint));
}

}  // namespace

void ProfileManager::TrackingUserData() {
  LTVCheckDay();
  LTVCheckCheckpoint();
}

void ProfileManager::LTVCheckDay() {
  const int day = CountDayPlayGame();
  m_isLTVDayAvailable = Contains(HLGameConfig::Instance().ListLTVDay, day);
  if (m_isLTVDayAvailable) m_dayCountLTV = day;
}

void ProfileManager::LTVCheckCheckpoint() {
  m_isNeedCheckLTV =
      FindNextCheckpoint(HLGameConfig::Instance().ListLTVCheckpoint, UserData.LTVCurrent, m_ltvCurrentCheckpoint);
}

void ProfileManager::LTVAddRevenue(double revenue) {
  // Counting stops once no checkpoint lies ahead. A NaN or infinite amount would stay in the sum
  // for good.
  if (!m_isNeedCheckLTV || !std::isfinite(revenue)) return;
  UserData.LTVCurrent += revenue;
  // On a day not in ListLTVDay the sum grows without a log, and the checkpoint stays due until
  // LTVCheckDay finds a listed day.
  if (UserData.LTVCurrent < m_ltvCurrentCheckpoint || !m_isLTVDayAvailable) return;
  LTVCheckCheckpointPassed();
  LTVCheckCheckpoint();
  // One payment can pass several checkpoints: with 1, 2 and 5, going from 0.9 to 2.4 logs only 2,
  // and 5 comes next.
  TrackingManager::Instance().LogLTVCheckPoint(m_dayCountLTV, m_ltvPassed);
}

void ProfileManager::LTVCheckCheckpointPassed() {
  m_ltvPassed = 0;
  for (const double checkpoint : HLGameConfig::Instance().ListLTVCheckpoint) {
    if (checkpoint <= UserData.LTVCurrent) m_ltvPassed = std::max(m_ltvPassed, checkpoint);
  }
}

void ProfileManager::TrackingLevelFirst7Day() {
  // Cleared before the day check, so a call after the first week stops the counting.
  m_levelNeedCheck = false;
  if (CountDayPlayGame() > kLastDayOfFirstWeek) return;
  m_levelCountTrack = HLGameConfig::Instance().D7_LevelStartCheckPoint;
  CheckLevelStartCount();
}

void ProfileManager::CheckLevelStartCount() {
  m_levelNeedCheck = FindNextCheckpoint(m_levelCountTrack, UserData.D7_LevelStartCount, m_levelCurrentCheckpoint);
}

void ProfileManager::OnLevelStart() {
  // With checkpoints 3 and 5, starts 1 and 2 return here and the third logs 3. The count no longer
  // rises once no checkpoint is left.
  if (!m_levelNeedCheck || ++UserData.D7_LevelStartCount < m_levelCurrentCheckpoint) return;
  LogCheckpoint(TrackingEventName::D7_LEVEL_COUNT, m_levelCurrentCheckpoint);
  CheckLevelStartCount();
}

void ProfileManager::TrackingAdsFirst7Day() {
  m_adsNeedCheck = false;
  if (CountDayPlayGame() > kLastDayOfFirstWeek) return;
  m_adsCountTrack = HLGameConfig::Instance().D7_AdsCheckPoint;
  CheckAdsCount();
  // Both kinds of ad add to one count.
  for (auto* shown : {&HLAdsEvent::Interstitial::OnAdShowEvent, &HLAdsEvent::Rewarded::OnAdShowEvent}) {
    shown->Unsubscribe(*this);  // a second call must not count every ad twice
    shown->Subscribe(*this, &ProfileManager::OnAdsShow);
  }
}

void ProfileManager::CheckAdsCount() {
  m_adsNeedCheck = FindNextCheckpoint(m_adsCountTrack, UserData.D7_AdsCount, m_adsCurrentCheckpoint);
}

void ProfileManager::OnAdsShow(const HLAdInfo&) {
  if (!m_adsNeedCheck) return;
  if (++UserData.D7_AdsCount >= m_adsCurrentCheckpoint) {
    LogCheckpoint(TrackingEventName::D7_ADS_COUNT, m_adsCurrentCheckpoint);
    CheckAdsCount();
  }
  SaveLocalUserData(true);
}

}  // namespace Harlune

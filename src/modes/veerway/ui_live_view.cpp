/*
 * Keeps a viewer count moving for as long as it is live. StartLive picks the first count and
 * starts an endless routine that draws a new target at random intervals, while a second routine
 * rolls the text toward it. The stored count jumps to the target at once, so readers may be ahead
 * of the text.
 */
#include "modes/veerway/ui_live_view.h"

#include "core/util/main_game_utils.h"
#include "engine/base/random.h"
#include "engine/host/time.h"

namespace Harlune::Veerway {

void UI_LiveView::OnStart() {
  if (isAutoLive) StartLive();
}

void UI_LiveView::StartLive() {
  currentViewers = Random::Int(startView.x, startView.y);
  viewerText.text = MainGameUtils::FormatNumber(currentViewers);
  StartRoutine(ChangeViewers());
}

Routine UI_LiveView::ChangeViewers() {
  while (true) {
    co_await Seconds(Random::Float(timeChanged.x, timeChanged.y));
    const int old = currentViewers;
    // Held in range: from 98500, a change of 1000 ends at 99000.
    currentViewers = std::clamp(old + Random::Int(-amountChanged.x, amountChanged.y), rangeView.x, rangeView.y);
    // Otherwise two counts could write the text in turn.
    smoothChangeView.Stop();
    smoothChangeView = StartRoutine(CountUp(old, currentViewers));
  }
}

Routine UI_LiveView::CountUp(int from, int to) {
  for (float elapsed = 0; elapsed < smoothChangeViewDuration;) {
    elapsed += Time::Delta();
    const float change = static_cast<float>(to - from) * Clamp01(elapsed / smoothChangeViewDuration);
    viewerText.text = MainGameUtils::FormatNumber(static_cast<int>(static_cast<float>(from) + change));
    co_await NextFrame();
  }
  viewerText.text = MainGameUtils::FormatNumber(to);
}

// Kinds are drawn independently, so three of them can add up to more than the viewers.
std::vector<int> UI_LiveView::RandomReaction(int amountReactionType) const {
  std::vector<int> counts;
  for (int i = 0; i < amountReactionType; ++i) {
    // lrint takes halves to the even neighbour.
    counts.push_back(static_cast<int>(std::lrint(Random::Float(0.1f, 0.5f) * static_cast<float>(currentViewers))));
  }
  return counts;
}

}  // namespace Harlune::Veerway

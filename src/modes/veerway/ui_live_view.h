#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/ui/text.h"

namespace Harlune::Veerway {

// The make-believe audience of a battle: a viewer count that wanders.
class UI_LiveView : public Component {
 public:
  explicit UI_LiveView(Text& text) : viewerText(text) {}

  void StartLive();
  void StopLive() { StopAllRoutines(); }
  int CurrentViewers() const { return currentViewers; }
  // Each is between a tenth and a half of the viewers.
  std::vector<int> RandomReaction(int amountReactionType) const;

  bool isAutoLive = false;
  Text& viewerText;
  Int2 startView{6000, 14000};    // y is excluded
  Int2 amountChanged{300, 1100};  // a change lies in [-x, y)
  Vec2 timeChanged{0.5f, 1.2f};   // seconds
  Int2 rangeView{1000, 99000};
  float smoothChangeViewDuration = 0.4f;

 private:
  void OnStart() override;
  Routine ChangeViewers();
  Routine CountUp(int from, int to);

  int currentViewers = 0;
  RoutineHandle smoothChangeView;
};

}  // namespace Harlune::Veerway

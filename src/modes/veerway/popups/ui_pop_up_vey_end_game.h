#pragma once

#include <vector>

#include "core/records/tween_config.h"
#include "engine/ui/text.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune::Veerway {

// After a win or a loss: the viewers, and their reactions counted up one kind after the other.
class UI_PopUp_VeyEndGame : public UIPopUp {
 public:
  // The three lists have an entry for each kind of reaction.
  struct View {
    Text& txtView;
    std::vector<Text*> txtReactions;
    Object& btnNextBattle;
    Object& eyeTrans;
    std::vector<Object*> reactionIcons;
    std::vector<Object*> reactionTargets;
  };

  explicit UI_PopUp_VeyEndGame(View view);

  void SetUp(int view, std::vector<int> countReactions);
  void OnButtonHome();
  void OnButtonTryAgain();
  void OnButtonNextBattle();

 private:
  Routine Reveal();
  Routine RevealReaction(std::size_t kind);

  Text& m_txtView;
  std::vector<Text*> m_txtReactions;
  Object& m_btnNextBattle;
  Object& m_eyeTrans;
  std::vector<Object*> m_reactionIcons;
  std::vector<Object*> m_reactionTargets;
  float m_deltaJump = 0.2f;             // seconds between two icons
  TweenConfig m_tweenJump{1.2f, 0.4f};  // the end value is the height
  TweenConfig m_tweenHitUp{1.3f, 0.1f};
  TweenConfig m_tweenHitDown{1, 0.15f, Ease::InQuad};
  int m_countStep = 12;
  float m_deltaCount = 0.03f;  // seconds a step
  std::vector<int> m_countReactions;
};

}  // namespace Harlune::Veerway

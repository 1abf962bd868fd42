/*
 * Keeps one scene's popups as objects that are built once and then reused, with one dimmer shared
 * between them. Showing finds or builds the popup, puts it at the front of m_listPopUp, enables it
 * and then starts its entry animation. Hiding goes through DisablePopUp, which takes the dimmer
 * away with the last shown popup.
 */
#include "shell/popups/ui_pop_up_manager.h"

#include "engine/anim/tween.h"
#include "engine/host/platform.h"
#include "engine/scene/scenes.h"
#include "shell/popups/ui_pop_up_notification.h"

namespace Harlune {
namespace {

bool IsShown(const Handle<Object>& popUp) { return popUp && popUp->IsActive(); }

// 1 on screens at least as tall as the design, less on wider ones.
float ScreenFitScale() {
  // If the design is 2 high per 1 wide, a screen of 1.5 gives 0.75, and one of 2.2 is capped at 1.
  return std::min(1.0f, (Screen::Size().y / Screen::Size().x) / (kDesignSize.y / kDesignSize.x));
}

}  // namespace

UIPopUpManager::UIPopUpManager(View view)
    : PopupCanvas(view.canvas),
      m_objBlackBG(view.blackBG),
      m_tranParent(view.parent),
      m_tranBoardFull(view.boardFull),
      m_prefBoardNotify(std::move(view.notification)),
      m_targetScaleX(ScreenFitScale()),
      m_targetScale(m_targetScaleX) {}

void UIPopUpManager::OnCreate() { m_instance = Handle(*this); }
UIPopUpManager& UIPopUpManager::Instance() { return **m_instance; }
UIPopUpManager* UIPopUpManager::Current() { return m_instance->Get(); }

Object& UIPopUpManager::CreatePopUp(const Template& obj, PopUpAppearType appearType, float timeAnimationAppear,
                                    Vec3 pos, bool keepScale, bool hasBlackBG, bool isBoardFull) {
  // Enabling runs the popup's show hooks, in which it may close itself again; the IsActiveSelf
  // test then keeps the dimmer off.
  Object& popUp = CreatePopUp(obj, keepScale, isBoardFull);
  // Not sooner: a close that was still under way has just ended, and taken the dimmer with it.
  if (hasBlackBG && popUp.IsActiveSelf()) m_objBlackBG.SetActive(true);
  PopUpAppear(popUp, appearType, timeAnimationAppear, pos);
  return popUp;
}

Object& UIPopUpManager::CreatePopUp(const Template& obj, bool keepScale, bool isBoardFull) {
  // The template's name is the key, so two popups must not share one. keepScale and isBoardFull
  // count only when the popup is built, not when a kept one returns.
  const auto kept =
      std::ranges::find_if(m_listPopUp, [&](const Object* made) { return made && made->name == obj.name; });
  Object& popUp = kept != m_listPopUp.end() ? **kept : Instantiate(obj, keepScale, isBoardFull);
  // An animation that is still running would leave its halfway size or place behind.
  CompleteTweens(popUp);
  // Taken out first so that it is listed once: with A, B in the list, showing B gives B, A. It
  // must be listed before it is enabled, since DisablePopUp doesn't hide unlisted objects.
  std::erase(m_listPopUp, &popUp);
  m_listPopUp.insert(m_listPopUp.begin(), popUp);
  popUp.SetAsLastChild();
  popUp.SetActive(true);
  return popUp;
}

Object& UIPopUpManager::CreatePopUp(const std::string& resourcesPath, PopUpAppearType appearType,
                                    float timeAnimationAppear, Vec3 newPos, bool keepScale, bool hasBlackBG,
                                    bool isBoardFull) {
  const Template obj = Templates::Find(resourcesPath);
  if (!obj) throw std::logic_error("there is no popup " + resourcesPath);
  return CreatePopUp(obj, appearType, timeAnimationAppear, newPos, keepScale, hasBlackBG, isBoardFull);
}

Object& UIPopUpManager::Instantiate(const Template& obj, bool keepScale, bool isBoardFull) {
  const auto build = [&](Object& root) {
    root.anchorMin = Vec2(0);
    root.anchorMax = Vec2(1);
    obj.build(root);
    root.scale = keepScale ? Vec2(1) : m_targetScale;
    root.SetActive(false);  // until it is in the list
  };
  return (isBoardFull ? m_tranBoardFull : m_tranParent).Instantiate({obj.name, build});
}

void UIPopUpManager::PopUpAppear(Object& popUp, PopUpAppearType type, float timeAnimation, Vec3 pos) const {
  switch (type) {
    case PopUpAppearType::None:
      break;
    case PopUpAppearType::MoveDownToUp:
    case PopUpAppearType::MoveUpToDown:
      popUp.position = {0, type == PopUpAppearType::MoveDownToUp ? -1000 : 1500, popUp.position.z};
      tween::LocalMoveY(popUp, 0, timeAnimation);
      break;
    case PopUpAppearType::ScaleSmallToBig:
      // exchange sets the smaller scale and hands over the old one as the goal: from 1 the popup
      // jumps to 0.7 and grows back to 1.
      tween::Scale(popUp, std::exchange(popUp.scale, popUp.scale * 0.7f), timeAnimation);
      break;
    case PopUpAppearType::ScaleFromButton:
      popUp.SetWorldPosition(pos);
      popUp.scale = Vec2(0.2f);
      tween::Scale(popUp, m_targetScale, timeAnimation).SetEase(Ease::InOutQuad);
      tween::Move(popUp, Vec3(0), timeAnimation).SetEase(Ease::InOutQuad);
      break;
  }
}

void UIPopUpManager::CreateNotificationPopUp(const std::string& title, const std::string& description, Action action) {
  // Without a template the action is dropped along with the text. The box is one reused object, so
  // a call while it is open replaces its text and action.
  if (!m_prefBoardNotify) return;
  CreatePopUp<UIPopUpNotification>(m_prefBoardNotify, PopUpAppearType::ScaleSmallToBig, 0.4f, Vec3(0), true, true,
                                   false)
      .SetUp(title, description, std::move(action));
}

void UIPopUpManager::DisablePopUp(Object* obj) {
  // The dimmer stays as long as another listed popup is shown.
  if (obj && std::ranges::find(m_listPopUp, obj, &Handle<Object>::Get) != m_listPopUp.end()) obj->SetActive(false);
  if (!IsAnyPopupActive()) DisableBlackImage();
}

void UIPopUpManager::CloseNewestPopUp() {
  const auto newest = std::ranges::find_if(m_listPopUp, IsShown);
  if (newest == m_listPopUp.end()) return;
  // The call is virtual, so a notification still runs its action when closed this way.
  if (auto* popUp = (*newest)->Get<UIPopUp>()) popUp->ClosePopUp(false, true);
}

void UIPopUpManager::ClosePopupFromButton(Object& popUp, float timeAnimation, Vec3 pos) {
  CompleteTweens(popUp);
  // Copied after CompleteTweens, so these are not halfway values. The close ends in DisablePopUp
  // and not in UIPopUp::ClosePopUp, so overrides and close tracking don't run.
  const auto hide = [this, &popUp, scale = popUp.scale, position = popUp.position] {
    DisablePopUp(&popUp);
    // It will be shown again as it is left.
    popUp.scale = scale;
    popUp.position = position;
  };
  tween::Scale(popUp, 0, timeAnimation).SetEase(Ease::InOutQuad);
  tween::Move(popUp, pos, timeAnimation).SetEase(Ease::InOutQuad).OnComplete(*this, hide);
}

bool UIPopUpManager::IsAnyPopupActive() const { return std::ranges::any_of(m_listPopUp, IsShown); }

void UIPopUpManager::PlayButtonSound() const {
  if (OnPlayButtonSound) OnPlayButtonSound();
}

}  // namespace Harlune

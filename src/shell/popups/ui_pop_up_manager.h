#pragma once

#include "engine/base/app_state.h"
#include "engine/ui/canvas.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune {

enum class PopUpAppearType { None, MoveDownToUp, MoveUpToDown, ScaleSmallToBig, ScaleFromButton };

// Shows one scene's popups. A scene gets it from BuildPopUpLayer.
class UIPopUpManager : public Component {
 public:
  struct View {
    Canvas& canvas;
    Object& blackBG;
    Object& parent;
    Object& boardFull;
    Template notification;  // may be empty
  };

  explicit UIPopUpManager(View view);

  // The current scene's. Instance throws, and Current gives none, in a scene without popups.
  static UIPopUpManager& Instance();
  static UIPopUpManager* Current();

  // Shows the popup of that template, which is made the first time; its root fills the screen. `pos` is the world
  // position that ScaleFromButton starts from. Without `keepScale` a new popup is made smaller on a wide screen.
  Object& CreatePopUp(const Template& obj, PopUpAppearType appearType = PopUpAppearType::None,
                      float timeAnimationAppear = 0.4f, Vec3 pos = Vec3(0), bool keepScale = true,
                      bool hasBlackBG = false, bool isBoardFull = false);
  Object& CreatePopUp(const Template& obj, bool keepScale, bool isBoardFull);
  // Throws when no template has that path.
  Object& CreatePopUp(const std::string& resourcesPath, PopUpAppearType appearType = PopUpAppearType::None,
                      float timeAnimationAppear = 0.4f, Vec3 newPos = Vec3(0), bool keepScale = true,
                      bool hasBlackBG = false, bool isBoardFull = false);
  // Any of the above, giving the popup's component.
  template <std::derived_from<Component> T, class... Args>
  T& CreatePopUp(Args&&... args) {
    return *Handle<T>(CreatePopUp(std::forward<Args>(args)...).template Get<T>());
  }
  void CreateNotificationPopUp(const std::string& title, const std::string& description, Action action = nullptr);

  void DisablePopUp(Object* obj);
  void CloseNewestPopUp();
  // Shrinks the popup towards a world position, then hides it.
  void ClosePopupFromButton(Object& popUp, float timeAnimation, Vec3 pos);
  void DisableBlackImage() { m_objBlackBG.SetActive(false); }
  bool IsAnyPopupActive() const;
  void PlayButtonSound() const;

  Canvas& PopupCanvas;
  Action OnPlayButtonSound;

 private:
  void OnCreate() override;
  Object& Instantiate(const Template& obj, bool keepScale, bool isBoardFull);
  void PopUpAppear(Object& popUp, PopUpAppearType type, float timeAnimation, Vec3 pos) const;

  static inline AppValue<Handle<UIPopUpManager>> m_instance;

  Object& m_objBlackBG;
  Object& m_tranParent;
  Object& m_tranBoardFull;
  Template m_prefBoardNotify;
  std::vector<Handle<Object>> m_listPopUp;  // the one used last comes first
  float m_targetScaleX;
  Vec2 m_targetScale;
};

}  // namespace Harlune

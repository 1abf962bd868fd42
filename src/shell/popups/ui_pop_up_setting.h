#pragma once

#include "engine/ui/image.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune::Purrloop {

// The app-wide settings.
class UI_PopUp_Setting : public UIPopUp {
 public:
  struct Switch {
    void Show(bool isOn) const { image.sprite = isOn ? on : off; }

    Image& image;
    SpriteRef on, off;
  };
  // Which of the web pages have an address.
  struct Links {
    bool rate, terms, policy;
  };
  struct View {
    Switch music, sound, vibrate;
    std::function<void(Links)> showLinks;
  };

  explicit UI_PopUp_Setting(View view)
      : m_btnMusic(view.music),
        m_btnSound(view.sound),
        m_btnVibrate(view.vibrate),
        m_showLinks(std::move(view.showLinks)) {}

  void UpdateView() override;
  // What a "Settings" button does, its sound included.
  static void Open();

  void OnButtonMusic();
  void OnButtonSound();
  void OnButtonVibrate();
  void OnBtnRate();
  void OnBtnTermsOfService();
  void OnBtnPolicy();
  void OnButtonClose() { ClosePopUp(true, false); }

 private:
  void OnFirstShow() override;

  Switch m_btnMusic, m_btnSound, m_btnVibrate;
  std::function<void(Links)> m_showLinks;
};

}  // namespace Harlune::Purrloop

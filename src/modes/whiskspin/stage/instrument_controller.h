#pragma once

#include "core/records/phase_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "modes/whiskspin/text_rating.h"

namespace Harlune::Whiskspin {

// What "on_touch_instrument" carries: the instrument's name and its rating. The instrument's other two events carry a
// pointer to it.
using InstrumentTouch = std::pair<std::string, TextRating>;

// One instrument of the grid: its waiting ring drains, then its touch window opens.
class InstrumentController : public Component {
 public:
  struct View {
    Image& iconActive;
    Image& iconInactive;
    Canvas& canvas;
    Image& imgBgFill;     // the waiting ring
    Image& imgTouchFill;  // the touch ring
    Object& objActive;    // before the touch
    Object& objInactive;  // after it
    Object& effectTouch;
    Object& objTouch;  // while the window is open
    Object& objTut;
  };

  explicit InstrumentController(const View& view);

  void Init(const Purrloop::InstrumentData& data);
  // The ring will start at the sum of the two, on the run clock.
  void PrepareWaiting(float startWaitingTime, float offsetTime);
  bool CheckStartWaiting();
  void Cooldown();
  void OnButtonTouch();
  void OnTouch(TextRating rating);
  // Completes a window that has run out.
  void ForceTouch();

  const Purrloop::InstrumentData& Data() const { return *m_data; }
  bool IsTouched() const { return m_isTouched; }
  bool IsShowingTut() const { return m_objTut.IsActive(); }

 private:
  void OpenWindow();
  void ShowLook(bool touched);

  Image& m_iconActive;
  Image& m_iconInactive;
  Canvas& m_canvas;
  Image& m_imgBgFill;
  Image& m_imgTouchFill;
  Object& m_objActive;
  Object& m_objInactive;
  Object& m_effectTouch;
  Object& m_objTouch;
  Object& m_objTut;

  const Purrloop::InstrumentData* m_data = nullptr;
  bool m_isActive = false;   // armed and not yet done
  bool m_isWaiting = false;  // its ring has started
  bool m_canTouch = false;
  bool m_isTouched = false;
  float m_startWaitingTime = 0;
  float m_timer = 0;  // seconds: down while it waits, up in the window
};

}  // namespace Harlune::Whiskspin

#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  // the mouse is finger 0
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};     // pixels from the bottom left
  Vec2 delta{0};        // since the last frame
  bool overUI = false;  // a widget or a popup took it when it began

  bool HasLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// The input of the current frame. A press and a release between two frames arrive in two frames.
namespace Input {

const std::vector<Touch>& Touches();  // oldest first
// The touches that no widget or popup has taken: what a game board should read.
std::vector<Touch> BoardTouches();
bool PointerWentDown();  // the oldest touch began in this frame
Vec2 PointerPosition();  // of the oldest touch, or where the last one was
bool IsPointerOverUI();  // any touch
bool BackPressed();
const std::string& TypedText();  // UTF-8; '\b' is a backspace and '\n' the return key

}  // namespace Input

// Where the host reports what happened since the last frame.
class InputQueue {
 public:
  static InputQueue& Get();

  void Finger(int id, TouchPhase phase, Vec2 position);
  void Lift(int id);  // where it is
  void CancelAll();
  void Wheel(Vec2 position, float steps);
  void Back() { m_next.back = true; }
  void Type(const std::string& text) { m_next.typed += text; }

  void BeginFrame();

  struct Keys {
    bool back = false;
    std::string typed;
    Vec2 wheelPosition{0};
    float wheelSteps = 0;  // positive is up
  };
  std::vector<Touch> touches;
  Vec2 pointer{0};
  Keys keys;

 private:
  // False when the event has to wait for the next frame.
  bool Apply(const Touch& event);

  std::vector<Touch> m_events;
  Keys m_next;
};

}  // namespace engine

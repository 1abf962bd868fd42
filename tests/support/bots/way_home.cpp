/*
 * Leads the app back to the home menu by looking, round after round, at the active scene and at
 * the buttons a finger could really hit, then tapping one or waiting.
 */
#include "support/bots/way_home.h"

#include "engine/host/time.h"
#include "shell/scene_id.h"

namespace support {
namespace {

const Object* Reachable(std::initializer_list<std::string_view> names) {
  const std::vector<Button*> buttons = ReachableButtons();
  // The names are the outer loop, so their order is the priority: with both "Close" and "OK" in
  // reach, "Close" is returned.
  for (const std::string_view name : names) {
    for (const Button* button : buttons) {
      if (button->GetObject().name == name) return &button->GetObject();
    }
  }
  return nullptr;
}

}  // namespace

std::vector<Button*> ReachableButtons() {
  std::vector<Button*> buttons = FindAll<Button>();
  std::erase_if(buttons, [](const Button* button) {
    const Vec2 place = TestApp::CenterOf(button->GetObject());
    // WidgetAt counts y from the opposite edge: a centre at y 100 on a screen 1000 high is looked
    // up at 900.
    return !Rect{Vec2(0), Screen::Size()}.Contains(place) || WidgetAt({place.x, Screen::Size().y - place.y}) != button;
  });
  return buttons;
}

bool FindWayHome(TestApp& app) {
  for (const double end = Time::RealNow() + 120; Time::RealNow() < end; app.Step(0.5)) {
    if (Scenes::ActiveIndex() == Harlune::SceneID::MenuHome && Reachable({"Pawkeys"})) {
      app.Step(0.1);  // a touch may just have asked for another scene
      if (Scenes::ActiveIndex() == Harlune::SceneID::MenuHome) return true;
    } else if (const Object* button = Reachable({"Home", "Close", "No thanks", "OK", "Start", "Pad"})) {
      app.Tap(*button);
    } else if (Scenes::ActiveIndex() != Harlune::SceneID::MenuHome) {
      app.TapAt(Screen::Size() * Vec2(0.5f, 0.2f));  // a board that waits for a touch runs on to its end
    }
  }
  return false;
}

}  // namespace support

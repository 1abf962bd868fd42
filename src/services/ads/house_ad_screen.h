#pragma once

#include "engine/scene/object.h"

namespace services {

// Where the local ad services show the game's own ads. The game provides it.
class HouseAdScreen : public engine::Component {
 public:
  enum class Kind { Video, Card };

  // `add` puts a screen on the object it is given. It is called once, when a service first needs the screen.
  static void Provide(std::function<void(engine::Object&)> add);
  // None unless one was provided.
  static HouseAdScreen* Get();

  // `closed` runs once the ad is off the screen.
  virtual void Show(Kind kind, std::function<void(bool watched)> closed) = 0;
  virtual bool IsShowing() const = 0;
};

}  // namespace services

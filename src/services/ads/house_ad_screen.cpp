/*
 * Holds the recipe for the house ad screen and builds the screen from it when one is wanted and
 * none is held. Without a recipe, asking gives null.
 */
#include "services/ads/house_ad_screen.h"

#include "engine/base/app_state.h"
#include "engine/scene/scene_tree.h"

namespace services {
namespace {
engine::AppValue<engine::Template> g_recipe;
engine::AppValue<engine::Handle<HouseAdScreen>> g_screen;
}  // namespace

void HouseAdScreen::Provide(std::function<void(engine::Object&)> add) { g_recipe = {"House ads", std::move(add)}; }

HouseAdScreen* HouseAdScreen::Get() {
  if (!*g_screen && *g_recipe)
    g_screen = engine::SceneTree::Get().Lasting().Instantiate(*g_recipe).Get<HouseAdScreen>();
  return *g_screen;
}

}  // namespace services

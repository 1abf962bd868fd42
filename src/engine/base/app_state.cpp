/*
 * Holds a destroyer for each AppState object and runs them newest first at the app's end, then
 * raises the generation that resets every AppValue.
 */
#include "engine/base/app_state.h"

#include <vector>

namespace engine::detail {
namespace {
std::vector<void (*)()> g_destroyers;
int g_generation = 0;
}  // namespace

void AtAppEnd(void (*destroy)()) { g_destroyers.push_back(destroy); }

void EndAppState() {
  // A destroyer may create state again and so add to the list, hence the pop before the call.
  while (!g_destroyers.empty()) {
    const auto destroy = g_destroyers.back();
    g_destroyers.pop_back();
    destroy();
  }
  ++g_generation;
}

int AppGeneration() { return g_generation; }

}  // namespace engine::detail

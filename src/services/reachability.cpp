/*
 * Keeps one flag in an app value, true until it is set otherwise.
 */
#include "services/reachability.h"

#include "engine/base/app_state.h"

namespace services {
namespace {
engine::AppValue<bool> g_reachable{true};
}

bool IsNetworkReachable() { return g_reachable; }
void SetNetworkReachable(bool reachable) { g_reachable = reachable; }

}  // namespace services

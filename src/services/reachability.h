#pragma once

namespace services {

// Whether the outside services can be reached. The local ones always can; tests switch it off.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

}  // namespace services

/*
 * Turns an error code into text. Names are indexed from code 1, so 2 gives "NoNetwork" and 9 gives
 * "9".
 */
#include "services/ads/mediation_service.h"

#include <array>

namespace services {

std::string ToString(AdErrorCode code) {
  constexpr std::array kNames{"NoFill", "NoNetwork", "InvalidUnit", "NotReady", "DisplayFailed"};
  const int number = static_cast<int>(code);
  return number >= 1 && number <= std::ssize(kNames) ? kNames[number - 1] : std::to_string(number);
}

}  // namespace services

#pragma once

#include <string_view>

namespace Harlune {

// The country that stands in for a language (ISO 639) when the network names none.
std::string_view CountryOfLanguage(std::string_view language);

}  // namespace Harlune

#include "core/manager/country_codes.h"

#include <map>

namespace Harlune {

std::string_view CountryOfLanguage(std::string_view language) {
  // Catalogues are named after these codes, so the unusual ones (bg, cs, el, fo, sh) have to stay.
  static const std::map<std::string_view, std::string_view> COUTRY_CODES = {
      {"af", "ZA"}, {"ar", "SA"}, {"be", "BY"}, {"bg", "BJ"}, {"ca", "ES"}, {"cs", "HK"}, {"da", "DK"}, {"de", "DE"},
      {"el", "JR"}, {"en", "US"}, {"es", "MX"}, {"et", "EE"}, {"eu", "US"}, {"fi", "FI"}, {"fo", "FU"}, {"fr", "FR"},
      {"he", "IL"}, {"hr", "SP"}, {"hu", "HU"}, {"id", "ID"}, {"is", "IS"}, {"it", "IT"}, {"ja", "JP"}, {"ko", "KR"},
      {"lt", "LT"}, {"lv", "LV"}, {"nb", "NO"}, {"nl", "BE"}, {"nn", "NO"}, {"no", "NO"}, {"pl", "PL"}, {"pt", "BR"},
      {"ro", "RO"}, {"ru", "RU"}, {"sh", "SP"}, {"sk", "SK"}, {"sl", "SI"}, {"sr", "SP"}, {"sv", "SE"}, {"th", "TH"},
      {"tr", "TR"}, {"uk", "UA"}, {"vi", "VN"}, {"zh", "CN"},
  };
  const auto entry = COUTRY_CODES.find(language);
  return entry == COUTRY_CODES.end() ? "US" : entry->second;
}

}  // namespace Harlune

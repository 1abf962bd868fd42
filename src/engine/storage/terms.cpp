/*
 * Looks a term up in the table kept in the app's state, first in the wanted language, then in
 * English.
 */
#include "engine/storage/terms.h"

#include "engine/base/app_state.h"
#include "engine/host/platform.h"
#include "engine/storage/record_json.h"

namespace engine::Terms {
namespace {

struct Table {
  using Languages = std::map<std::string, std::map<std::string, std::string>>;
  Languages languages = LoadAsset<Languages>("Terms").value_or(Languages());
};

}  // namespace

std::string Get(const std::string& term, const std::string& language) {
  auto& languages = AppState<Table>().languages;
  for (const std::string& choice : {language.empty() ? Platform::Get().language : language, std::string("en")}) {
    // An unknown language gets an empty entry here, so the search moves on to English.
    if (languages[choice].contains(term)) return languages[choice][term];
  }
  return "";
}

}  // namespace engine::Terms

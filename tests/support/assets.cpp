/*
 * Merges a JSON patch into an asset, where null removes a key, and overrides the asset with the
 * result.
 */
#include "support/assets.h"

#include "engine/storage/record_json.h"

namespace support {

using namespace engine;

void ChangeAsset(const std::string& path, const std::string& changes) {
  Json asset = ParseJson(Resources::Text(path).value());
  asset.merge_patch(Json::parse(changes));
  Resources::Override(path + ".json", DumpJson(asset));
}

}  // namespace support

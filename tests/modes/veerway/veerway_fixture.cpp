#include "modes/veerway/veerway_fixture.h"

#include "core/game_data_file_path.h"
#include "engine/storage/record_json.h"

namespace support {

void ChangeAsset(const std::string& path, const std::string& changes) {
  Json asset = ParseJson(Resources::Text(path).value());
  asset.merge_patch(Json::parse(changes));
  Resources::Override(path + ".json", DumpJson(asset));
}

void VeerwayTest::Launch(const Action& prepare, HeadlessOptions options) {
  app.emplace(std::move(options), prepare);
  bot.emplace(*app);
}

void VeerwayTest::Enter(int phase, const std::string& tuning, HeadlessOptions options) {
  Launch([&] { ChangeAsset(GameDataFilePath::VEY_GAME_CONFIG, tuning); }, std::move(options));
  bot->Enter(phase);
}

}  // namespace support

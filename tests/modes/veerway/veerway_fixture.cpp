/*
 * Builds the app and the bot that drives it; Enter also changes the mode's configuration during
 * the launch and goes into a phase.
 */
#include "modes/veerway/veerway_fixture.h"

#include "core/game_data_file_path.h"

namespace support {

void VeerwayTest::Launch(const Action& prepare, HeadlessOptions options) {
  app.emplace(std::move(options), prepare);
  // The bot works on the app it is given, so it is remade whenever the app is.
  bot.emplace(*app);
}

void VeerwayTest::Enter(int phase, const std::string& tuning, HeadlessOptions options) {
  Launch([&] { ChangeAsset(GameDataFilePath::VEY_GAME_CONFIG, tuning); }, std::move(options));
  bot->Enter(phase);
}

}  // namespace support

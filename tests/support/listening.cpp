#include "support/listening.h"

#include "core/game_data_file_path.h"
#include "engine/audio/clip.h"
#include "engine/storage/resources.h"

namespace support {

std::vector<float> Record(TestApp& app, const Action& play) {
  app.recorded.clear();
  app.recording = true;
  play();
  app.recording = false;
  return app.recorded;
}

std::vector<float> Listen(TestApp& app, double seconds) {
  return Record(app, [&] { app.Step(seconds); });
}

float Peak(const std::vector<float>& samples) {
  if (samples.empty()) throw std::runtime_error("nothing was recorded");
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

std::vector<std::int16_t> Decoded(const std::string& file) {
  return Clip::Decode(Resources::Bytes(file).value()).value();
}

std::vector<std::int16_t> StemOf(const std::string& instrument) {
  for (const std::string& file : Resources::List(Harlune::GameDataFilePath::PHASE_SOUND_PATH)) {
    if (file.ends_with(" " + instrument + ".ogg")) return Decoded(file);
  }
  throw std::runtime_error("no stem " + instrument);
}

}  // namespace support

#include <fstream>

#include "engine/audio/clip.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "services/device/device_service.h"

namespace services {
namespace {

std::optional<engine::ClipTags> TagsOf(const std::string& path) {
  return engine::Clip::ReadTags(engine::Files::Read(path).value_or(""));
}

// Reads Ogg Vorbis files. It keeps no state, so any thread may use it.
class LocalMedia : public MediaService {
  std::optional<std::string> ExtractMetadata(const std::string& path, Metadata key) const override {
    const auto tags = TagsOf(path);
    if (!tags) return std::nullopt;
    return key == Metadata::Duration ? std::to_string(tags->milliseconds) : tags->artist;
  }

  // The mount points of removable drives, one a line.
  std::string ExternalDrives() const override {
    std::ifstream mounts("/proc/self/mounts");
    std::string drives;
    for (std::string device, folder, rest; mounts >> device >> folder && std::getline(mounts, rest);) {
      if (!folder.starts_with("/media/") && !folder.starts_with("/run/media/")) continue;
      for (std::size_t space; (space = folder.find("\\040")) != std::string::npos;) folder.replace(space, 4, " ");
      drives += folder + '\n';
    }
    return drives;
  }

  // A JSON object; empty for a file that is no song.
  std::string SongInformation(const std::string& path) const override {
    const auto tags = TagsOf(path);
    if (!tags) return "";
    return engine::DumpJson({{"title", tags->title}, {"artist", tags->artist}, {"duration", tags->milliseconds}});
  }
};

}  // namespace

const MediaService& GetMedia() {
  static const LocalMedia media;
  return media;
}

}  // namespace services

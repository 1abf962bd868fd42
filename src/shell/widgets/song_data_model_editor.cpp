/*
 * Turns what is entered for a catalogue entry into its stored fields: a title into a download
 * name, a background sprite into a number, and the whole item into a SongDataModel.
 */
#include "shell/widgets/song_data_model_editor.h"

#include "core/util/strings.h"

namespace Harlune::Editor {

void SongDataModelEditorItem::OnSongNameChanged(const std::string& value) {
  constexpr std::string_view kDropped = "@&'()<>#-?";
  std::string name;
  for (const char letter : value) {
    if (kDropped.find(letter) != std::string_view::npos) continue;
    // "Rock & Roll" becomes "rock__roll": the & is dropped but both spaces stay.
    name += letter == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  SongNameDownload = std::move(name);
}

SongDataModel SongDataModelEditorItem::CloneData() const {
  return {.Difficult = Difficult,
          .ID = ID,
          .Name = SongName,
          .SongNameDownload = SongNameDownload,
          .Author = Author,
          .Price = Price,
          .Tags = Tags,
          .BackgroundID = BackgroundID};
}

void SongDataModelEditor::SetBackground() {
  constexpr std::size_t kPrefixLength = 9;
  const std::string path = Background ? Background->name : "";
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
  const std::string name = path.substr(path.rfind('/') + 1);
  SongData.BackgroundID = ParseInt(name.substr(std::min(kPrefixLength, name.size()))).value_or(0);
}

}  // namespace Harlune::Editor

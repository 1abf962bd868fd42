/*
 * Builds the song rows, the scrolling list around them and the two popups that hold such a list.
 * The builders collect the objects they create in a view, and the component that works with them
 * takes that view when it is added. The row builder and the result builder leave this last step to
 * their callers, so another mode can add a class of its own.
 */
#include "modes/pawkeys/views/song_views.h"

#include "core/game_data_file_path.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "kit/controls.h"
#include "kit/dialog.h"
#include "modes/pawkeys/songs/pt_ui_song_list_item.h"
#include "modes/pawkeys/songs/ui_pop_up_list_song.h"
#include "modes/pawkeys/songs/ui_pop_up_pk_result.h"

namespace Harlune::Pawkeys {
namespace {

using kit::Anchor;

constexpr Vec2 kListSize{960, 1480};
constexpr Vec2 kResultSize{960, 1410};  // its list shows three whole rows
constexpr int kDisks = 6;

std::string DiskPath(int index) { return kSongListArt + ("disk_" + std::to_string(index)); }

// Fills the panel but for the margins above and below.
PT_UISongList& BuildSongList(Object& panel, float above, float below, bool isManualSetup) {
  // The size is relative to the panel, and the offset moves the centre by half the difference of
  // the margins. With 185 above and 60 below in a panel 1480 high, the list is 1235 high and sits
  // 62.5 below the centre, which leaves exactly those margins.
  Object& list = kit::Group(
      panel, "Song list", {.anchor = Anchor::Fill, .offset = {0, (below - above) / 2}, .size = {-90, -above - below}});
  std::vector<SpriteRef> disks;
  // The position in the vector is the number in the sprite's name, so the order of this loop
  // matters.
  for (int i = 0; i < kDisks; ++i) disks.push_back(Resources::GetSprite(DiskPath(i)));
  const auto buildRow = [](Object& row) { row.Add<PT_UISongListItem>(BuildSongRowView(row)); };
  // The second row template is looked up while the list is being built, so it has to be registered
  // before then to be found.
  return list.Add<PT_UISongList>(PT_UISongList::View{.textureSong = list.Add<UISongTextureStore>(std::move(disks)),
                                                     .scroller = list.Add<RecyclingList>(),
                                                     .ptSongCellView = {"PT_UISongListItem", buildRow},
                                                     .ybSongCellView = Templates::Find(kYumbleSongRow)},
                                 isManualSetup);
}

void BuildListPopUp(Object& root) {
  Object& panel = kit::PopUpDialog(root, "Songs", kListSize, {.rig = "Rigs/dj_cat", .animation = "dance"}).panel;
  BuildSongList(panel, 185, 60, false);
  auto& popup = root.Add<UI_PopUp_ListSong>();
  popup.SetCloseButton(kit::CloseButton(panel));
  kit::SettingsButton(panel).OnClick(popup, &UI_PopUp_ListSong::OnButtonSetting);
}

}  // namespace

SongRow::View BuildSongRowView(Object& row) {
  Object& plate = kit::ListRow(row).GetObject();
  const kit::Preview preview =
      kit::PreviewButton(plate, DiskPath(0), {.anchor = Anchor::Left, .offset = {122, 0}, .size = Vec2(220)});
  // The title's negative width is taken off the row's. With 440 less and a shift of 36, it leaves
  // 256 free on the left for the disk and 184 on the right for the play button.
  return {
      .imgDisk = preview.disk,
      .txtSongName =
          kit::Label(plate, "", {.anchor = Anchor::MiddleBand, .offset = {36, 42}, .size = {-440, 80}}, kit::kRowTitle),
      .stars = kit::StarRow(plate, {.anchor = Anchor::Left, .offset = {360, -42}}, 70).won,
      .btnPlay = kit::IconButton(plate, "Play", "UI/play", {.anchor = Anchor::Right, .offset = {-100, 0}}, kit::kMint),
      .btnListen = preview.button,
      .objPlaying = preview.playing,
      .objPausing = preview.pausing,
  };
}

SongResultPopUp::View BuildSongResultView(Object& root) {
  const auto [panel, title] = kit::PopUpDialog(root, "", kResultSize, {.skin = 2});
  // Relies on the dialog having made an object named "Cat" that carries a Skeleton. The lookup is
  // by name, so a renamed object would not be found.
  return {
      .songList = BuildSongList(panel, 400, 230, true),
      .txtSongName = title,
      .stars = kit::ResultStars(panel),
      .cat = *root.Find("Cat")->Get<Skeleton>(),
      .buttons = kit::ResultBar(panel, "Songs", "Next song"),
  };
}

void RegisterSongPopUps() {
  Templates::Register(GameDataFilePath::PK_POPUP_LISTSONG, BuildListPopUp);
  Templates::Register(GameDataFilePath::PK_POPUP_PKRESULT,
                      [](Object& root) { root.Add<UI_PopUp_PKResult>(BuildSongResultView(root)); });
}

}  // namespace Harlune::Pawkeys

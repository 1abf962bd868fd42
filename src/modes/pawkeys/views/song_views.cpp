#include "modes/pawkeys/views/song_views.h"

#include "core/game_data_file_path.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "kit/controls.h"
#include "kit/dialog.h"
#include "kit/effects.h"
#include "modes/pawkeys/songs/pt_ui_song_list_item.h"
#include "modes/pawkeys/songs/ui_pop_up_list_song.h"
#include "modes/pawkeys/songs/ui_pop_up_pk_result.h"

namespace Harlune::Pawkeys {
namespace {

using kit::Anchor;

constexpr Vec2 kDialogSize{960, 1480};
constexpr int kDisks = 6;

std::string DiskPath(int index) { return kSongListArt + ("disk_" + std::to_string(index)); }

// Fills the panel but for the margins above and below.
PT_UISongList& BuildSongList(Object& panel, float above, float below, bool isManualSetup) {
  Object& list = kit::Group(
      panel, "Song list", {.anchor = Anchor::Fill, .offset = {0, (below - above) / 2}, .size = {-90, -above - below}});
  std::vector<SpriteRef> disks;
  for (int i = 0; i < kDisks; ++i) disks.push_back(Resources::GetSprite(DiskPath(i)));
  const auto buildRow = [](Object& row) { row.Add<PT_UISongListItem>(BuildSongRowView(row)); };
  return list.Add<PT_UISongList>(PT_UISongList::View{.textureSong = list.Add<UISongTextureStore>(std::move(disks)),
                                                     .scroller = list.Add<RecyclingList>(),
                                                     .ptSongCellView = {"PT_UISongListItem", buildRow},
                                                     .ybSongCellView = Templates::Find(kYumbleSongRow)},
                                 isManualSetup);
}

kit::Dialog BuildDialog(Object& root, const std::string& title, const kit::CatLook& cat) {
  kit::Cover(root);
  const kit::Dialog dialog = kit::CatDialog(root, title, kDialogSize, cat);
  kit::PopIn(*dialog.panel.Parent(), 0.28f);
  return dialog;
}

void BuildListPopUp(Object& root) {
  Object& panel = BuildDialog(root, "Songs", {.rig = "Rigs/dj_cat", .animation = "dance"}).panel;
  BuildSongList(panel, 185, 60, false);
  auto& popup = root.Add<UI_PopUp_ListSong>();
  popup.SetCloseButton(kit::CloseButton(panel));
  kit::IconButton(panel, "Settings", "UI/settings", {.anchor = Anchor::TopLeft, .offset = {40, -40}, .size = Vec2(120)})
      .OnClick(popup, &UI_PopUp_ListSong::OnButtonSetting);
}

// The large button leads on after a win, and back into the song after a loss.
SongResultPopUp::Buttons BuildResultButtons(Object& panel, bool won) {
  Object& group = kit::Group(panel, won ? "Win" : "Lose", {.anchor = Anchor::Bottom, .offset = {0, 135}});
  const auto small = [&](const char* name, const char* icon, float x) -> Button& {
    return kit::IconButton(group, name, icon, {.offset = {x, 0}, .size = Vec2(124)});
  };
  Button& third = won ? small("Replay", "UI/replay", -90) : small("Next song", "UI/next", -90);
  Button& large = kit::Button(group, won ? "Next song" : "Replay", {.offset = {215, 0}, .size = {430, 150}});
  kit::Pulse(large.GetObject(), 1.04f);
  return {.group = group,
          .home = small("Home", "UI/home", -370),
          .listSong = small("Songs", "UI/list", -230),
          .replay = won ? third : large,
          .nextSong = won ? large : third};
}

}  // namespace

SongRow::View BuildSongRowView(Object& row) {
  Object& plate = kit::ListRow(row).GetObject();
  Object& listen = kit::Group(plate, "Listen", {.anchor = Anchor::Left, .offset = {122, 0}, .size = Vec2(220)});
  Image& disk = kit::Picture(listen, DiskPath(0));
  const auto badge = [&](const char* name, const char* icon, Color color) -> Object& {
    Object& circle = kit::Box(listen, name, {.offset = {62, -58}, .size = Vec2(92)}, color, 46);
    kit::Picture(circle, icon, {.size = Vec2(60)});
    return circle;
  };
  return {
      .imgDisk = disk,
      .txtSongName =
          kit::Label(plate, "", {.anchor = Anchor::MiddleBand, .offset = {36, 42}, .size = {-440, 80}}, kit::kRowTitle),
      .stars = kit::StarRow(plate, {.anchor = Anchor::Left, .offset = {360, -42}}, 70).won,
      .btnPlay = kit::IconButton(plate, "Play", "UI/play", {.anchor = Anchor::Right, .offset = {-100, 0}}, kit::kMint),
      .btnListen = kit::Pressable(listen),
      .objPlaying = badge("Playing", "UI/pause", kit::kPink),
      .objPausing = badge("Pausing", "UI/listen", kit::kGrape),
  };
}

SongResultPopUp::View BuildSongResultView(Object& root) {
  const kit::Dialog dialog = BuildDialog(root, "", {.skin = 2});
  Object& score = kit::Group(dialog.panel, "Run", {.anchor = Anchor::Top, .offset = {0, -295}});
  const SongResultPopUp::View view{
      .songList = BuildSongList(dialog.panel, 400, 230, true),
      .txtSongName = dialog.title,
      .stars = kit::StarRow(score, {}, 180, 3, true).won,
      .cat = *root.Find("Cat")->Get<Skeleton>(),
      .win = BuildResultButtons(dialog.panel, true),
      .lose = BuildResultButtons(dialog.panel, false),
  };
  ParticleStyle sparkles = kit::Sparkles();
  sparkles.playWhenEnabled = true;
  for (Object* star : view.stars) star->AddChild("Sparkles").Add<Particles>(sparkles);
  return view;
}

void RegisterSongPopUps() {
  Templates::Register(GameDataFilePath::PK_POPUP_LISTSONG, BuildListPopUp);
  Templates::Register(GameDataFilePath::PK_POPUP_PKRESULT,
                      [](Object& root) { root.Add<UI_PopUp_PKResult>(BuildSongResultView(root)); });
}

}  // namespace Harlune::Pawkeys

/*
 * Builds the two popups that list mixes, the full list and the result of a run. Both start from
 * BuildDialog and BuildList, so they share their width, their rows and the DJ cat. BuildList gives
 * UI_ListMusicDJ a template made of BuildRow, from which rows are made, and each row wires its own
 * buttons to its UI_MusicWhiskspinItem. The popup builders then add the popup's component and
 * connect the dialog's buttons to it.
 */
#include "modes/whiskspin/views/mix_views.h"

#include "engine/storage/resources.h"
#include "engine/ui/scroll_view.h"
#include "kit/controls.h"
#include "kit/dialog.h"
#include "modes/whiskspin/list/ui_pop_up_list_music_whiskspin.h"
#include "modes/whiskspin/ui_pop_up_result.h"
#include "modes/whiskspin/views/art.h"

namespace Harlune::Whiskspin {
namespace {

using kit::Anchor;

constexpr Vec2 kRowSize{860, 192};
// Sets both the number of mixes the result asks for and the height of its list, so that they fit
// without scrolling.
constexpr int kOfferedMixes = 3;

void BuildRow(Object& row) {
  // Rows hang from the middle of the content's upper edge, so their positions count downwards from
  // there.
  row.anchorMin = row.anchorMax = {0.5f, 1};
  row.size = kRowSize;
  Image& plate = kit::Picture(row, Art("rooftop_1"));
  const kit::Preview preview =
      kit::PreviewButton(row, Art("record"), {.anchor = Anchor::Left, .offset = {96, 0}, .size = Vec2(160)});
  preview.disk.GetObject().size = Vec2(152);
  // Play and unlock share this place, so the item has to show one of them at a time.
  const kit::Place right{.anchor = Anchor::Right, .offset = {-92, 0}, .size = Vec2(124)};
  Button& play = kit::IconButton(row, "Play", "UI/play", right, kit::kMint);
  Button& unlock = kit::IconButton(row, "Unlock", "UI/video", right, kit::kSun);
  kit::Picture(unlock.GetObject(), "UI/lock", {.offset = {-54, -38}, .size = Vec2(66)});

  auto& item = row.Add<UI_MusicWhiskspinItem>(UI_MusicWhiskspinItem::View{
      .bg = plate,
      .txtName = kit::Label(row, "", {.offset = {12, 36}, .size = {490, 76}}, kit::kRowTitle),
      .stars = kit::StarRow(row, {.anchor = Anchor::Left, .offset = {288, -38}}, 62).won,
      .objPlaying = preview.playing,
      .objPausing = preview.pausing,
      .btnPlay = play.GetObject(),
      .btnAds = unlock.GetObject(),
  });
  preview.button.OnClick(item, &UI_MusicWhiskspinItem::OnToggleListen);
  play.OnClick(item, &UI_MusicWhiskspinItem::OnButtonPlay);
  unlock.OnClick(item, &UI_MusicWhiskspinItem::OnButtonAds);
}

Purrloop::ValueCollection<SpriteRef> Plates(const std::string& scenery) {
  Purrloop::ValueCollection<SpriteRef> plates;
  // Three textures must exist for each scenery: "rooftop" asks for "Whiskspin/Textures/rooftop_1"
  // up to "rooftop_3", kept in that order.
  for (const char* tint : {"_1", "_2", "_3"}) plates.values.push_back(Resources::GetSprite(Art(scenery + tint)));
  return plates;
}

// With room for that many rows, from `top` below the panel's upper edge.
UI_ListMusicDJ& BuildList(Object& panel, float top, float rows) {
  const Vec2 size(kRowSize.x, kRowSize.y * rows);
  // The offset points to the list's centre: with a top of 185 and 6 rows the list is 1152 high and
  // its centre lies 761 below the panel's edge.
  Object& list = kit::Group(panel, "Mix list", {.anchor = Anchor::Top, .offset = {0, -top - size.y / 2}, .size = size});
  // The scroll view and the player are added before the list, as its arguments, but in no fixed
  // order between the two; nothing may rely on which comes first.
  return list.Add<UI_ListMusicDJ>(Template{"Row", BuildRow}, list.Add<ScrollView>().Content(),
                                  UI_ListMusicDJ::Backgrounds{Plates("rooftop"), Plates("garden")},
                                  list.Add<MixPlayer>());
}

kit::Dialog BuildDialog(Object& root, const std::string& title, float height) {
  // At 960 the panel leaves 50 on either side of a row.
  return kit::PopUpDialog(root, title, {960, height}, {.rig = "Rigs/dj_cat", .animation = "dance"});
}

}  // namespace

void BuildListPopUp(Object& root) {
  using PopUp = UI_PopUp_ListMusicWhiskspin;
  Object& panel = BuildDialog(root, "Mixes", 1400).panel;
  auto& popUp = root.Add<PopUp>(BuildList(panel, 185, 6));
  kit::CloseButton(panel).OnClick(popUp, &PopUp::OnButtonClose);
  kit::SettingsButton(panel).OnClick(popUp, &PopUp::OnButtonSetting);
}

void BuildResultPopUp(Object& root) {
  using PopUp = UI_PopUp_Result;
  // The title starts empty, because the popup writes the mix's name into it.
  const auto [panel, title] = BuildDialog(root, "", 1240);
  const std::vector<Object*> stars = kit::ResultStars(panel);
  UI_ListMusicDJ& list = BuildList(panel, 415, kOfferedMixes);
  const kit::ResultButtons buttons = kit::ResultBar(panel, "Mixes", "Next mix");
  // The badge sits on the next button of the losing bar alone, since a win unlocks the next mix.
  Object& badge =
      kit::Picture(buttons.loseNext.GetObject(), "UI/video", {.offset = {40, 58}, .size = Vec2(72)}).GetObject();

  auto& popUp = root.Add<PopUp>(PopUp::View{
      .txtMusicName = title,
      .listMusicDJ = list,
      .numMusicDJItem = kOfferedMixes,
      .stars = stars,
      .deltaShowStar = 0.35f,
      .booter = buttons.bar,
      .tweenBooster = {.endValue = 900, .duration = 0.4f, .ease = Ease::OutCubic},
      .btnWin = buttons.buttonWin,
      .btnLose = buttons.buttonLose,
      .iconAds = badge,
      .btnsNext = {&buttons.winNext.GetObject(), &buttons.loseNext.GetObject()},
  });
  buttons.home.OnClick(popUp, &PopUp::OnButtonHome);
  buttons.list.OnClick(popUp, &PopUp::OnButtonListSong);
  buttons.winReplay.OnClick(popUp, &PopUp::OnButtonRetry);
  buttons.loseReplay.OnClick(popUp, &PopUp::OnButtonRetry);
  buttons.winNext.OnClick(popUp, &PopUp::OnButtonNextSong);
  // After a loss the next mix may still be locked, so this button goes through the video check
  // that the winning one skips.
  buttons.loseNext.OnClick(popUp, &PopUp::OnButtonNextSongAds);
}

}  // namespace Harlune::Whiskspin

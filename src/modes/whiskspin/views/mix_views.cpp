#include "modes/whiskspin/views/mix_views.h"

#include "engine/storage/resources.h"
#include "engine/ui/scroll_view.h"
#include "kit/controls.h"
#include "kit/dialog.h"
#include "kit/effects.h"
#include "modes/whiskspin/list/ui_pop_up_list_music_whiskspin.h"
#include "modes/whiskspin/ui_pop_up_result.h"
#include "modes/whiskspin/views/art.h"

namespace Harlune::Whiskspin {
namespace {

using kit::Anchor;

constexpr Vec2 kRowSize{860, 192};
constexpr int kOfferedMixes = 3;

// A record with a badge on it; the playing one spins.
Object& BuildListenLook(Object& toggle, bool playing) {
  Object& look = kit::Group(toggle, playing ? "Playing" : "Pausing");
  Object& record = kit::Picture(look, Art("record"), {.size = Vec2(152)}).GetObject();
  if (playing) kit::Spin(record, 1.5f);
  Object& badge = kit::Box(look, "Badge", {.size = Vec2(98)}, playing ? kit::kPink : kit::kGrape, 49);
  kit::Picture(badge, playing ? "UI/pause" : "UI/listen", {.size = Vec2(64)});
  return look;
}

void BuildRow(Object& row) {
  row.anchorMin = row.anchorMax = {0.5f, 1};
  row.size = kRowSize;
  Image& plate = kit::Picture(row, Art("rooftop_1"));
  Object& listen = kit::Group(row, "Listen", {.anchor = Anchor::Left, .offset = {96, 0}, .size = Vec2(170)});
  const kit::Place right{.anchor = Anchor::Right, .offset = {-92, 0}, .size = Vec2(124)};
  Button& play = kit::IconButton(row, "Play", "UI/play", right, kit::kMint);
  Button& unlock = kit::IconButton(row, "Unlock", "UI/video", right, kit::kSun);
  kit::Picture(unlock.GetObject(), "UI/lock", {.offset = {-54, -38}, .size = Vec2(66)});

  auto& item = row.Add<UI_MusicWhiskspinItem>(UI_MusicWhiskspinItem::View{
      .bg = plate,
      .txtName = kit::Label(row, "", {.offset = {12, 36}, .size = {490, 76}}, kit::kRowTitle),
      .stars = kit::StarRow(row, {.anchor = Anchor::Left, .offset = {288, -38}}, 62).won,
      .objPlaying = BuildListenLook(listen, true),
      .objPausing = BuildListenLook(listen, false),
      .btnPlay = play.GetObject(),
      .btnAds = unlock.GetObject(),
  });
  kit::Pressable(listen).OnClick(item, &UI_MusicWhiskspinItem::OnToggleListen);
  play.OnClick(item, &UI_MusicWhiskspinItem::OnButtonPlay);
  unlock.OnClick(item, &UI_MusicWhiskspinItem::OnButtonAds);
}

Purrloop::ValueCollection<SpriteRef> Plates(const std::string& scenery) {
  Purrloop::ValueCollection<SpriteRef> plates;
  for (const char* tint : {"_1", "_2", "_3"}) plates.values.push_back(Resources::GetSprite(Art(scenery + tint)));
  return plates;
}

// With room for that many rows, from `top` below the panel's upper edge.
UI_ListMusicDJ& BuildList(Object& panel, float top, float rows) {
  const Vec2 size(kRowSize.x, kRowSize.y * rows);
  Object& list = kit::Group(panel, "Mix list", {.anchor = Anchor::Top, .offset = {0, -top - size.y / 2}, .size = size});
  return list.Add<UI_ListMusicDJ>(Template{"Row", BuildRow}, list.Add<ScrollView>().Content(),
                                  UI_ListMusicDJ::Backgrounds{Plates("rooftop"), Plates("garden")},
                                  list.Add<MixPlayer>());
}

kit::Dialog BuildDialog(Object& root, const std::string& title, float height) {
  kit::Cover(root);
  const kit::Dialog dialog = kit::CatDialog(root, title, {960, height}, {.rig = "Rigs/dj_cat", .animation = "dance"});
  kit::PopIn(*dialog.panel.Parent(), 0.28f);
  return dialog;
}

Button& SmallButton(Object& bar, std::string name, const std::string& icon, int place) {
  return kit::IconButton(bar, std::move(name), icon, {.offset = {-370 + 140 * place, 0}, .size = Vec2(124)});
}

Button& LargeButton(Object& bar, const std::string& name) {
  Button& button = kit::Button(bar, name, {.offset = {215, 0}, .size = {430, 150}});
  kit::Pulse(button.GetObject(), 1.04f);
  return button;
}

}  // namespace

void BuildListPopUp(Object& root) {
  using PopUp = UI_PopUp_ListMusicWhiskspin;
  Object& panel = BuildDialog(root, "Mixes", 1400).panel;
  auto& popUp = root.Add<PopUp>(BuildList(panel, 185, 6));
  kit::CloseButton(panel).OnClick(popUp, &PopUp::OnButtonClose);
  kit::IconButton(panel, "Settings", "UI/settings", {.anchor = Anchor::TopLeft, .offset = {40, -40}, .size = Vec2(120)})
      .OnClick(popUp, &PopUp::OnButtonSetting);
}

void BuildResultPopUp(Object& root) {
  using PopUp = UI_PopUp_Result;
  const auto [panel, title] = BuildDialog(root, "", 1240);
  const kit::Stars stars = kit::StarRow(panel, {.anchor = Anchor::Top, .offset = {0, -295}}, 180, 3, true);
  ParticleStyle sparkles = kit::Sparkles();
  sparkles.playWhenEnabled = true;
  for (Object* star : stars.won) star->Add<Particles>(sparkles);
  UI_ListMusicDJ& list = BuildList(panel, 415, kOfferedMixes);

  // The large button leads on after a win, and back into the mix after a loss.
  Object& bar = kit::Group(panel, "Buttons", {.anchor = Anchor::Bottom, .offset = {0, 135}});
  Object& win = kit::Group(bar, "Win");
  Object& lose = kit::Group(bar, "Lose");
  Button& next = LargeButton(win, "Next mix");
  Button& nextByVideo = SmallButton(lose, "Next mix", "UI/next", 2);
  Object& badge = kit::Picture(nextByVideo.GetObject(), "UI/video", {.offset = {40, 58}, .size = Vec2(72)}).GetObject();

  auto& popUp = root.Add<PopUp>(PopUp::View{
      .txtMusicName = title,
      .listMusicDJ = list,
      .numMusicDJItem = kOfferedMixes,
      .stars = stars.won,
      .deltaShowStar = 0.35f,
      .booter = bar,
      .tweenBooster = {.endValue = 900, .duration = 0.4f, .ease = Ease::OutCubic},
      .btnWin = win,
      .btnLose = lose,
      .iconAds = badge,
      .btnsNext = {&next.GetObject(), &nextByVideo.GetObject()},
  });
  SmallButton(bar, "Home", "UI/home", 0).OnClick(popUp, &PopUp::OnButtonHome);
  SmallButton(bar, "Mixes", "UI/list", 1).OnClick(popUp, &PopUp::OnButtonListSong);
  SmallButton(win, "Retry", "UI/replay", 2).OnClick(popUp, &PopUp::OnButtonRetry);
  LargeButton(lose, "Retry").OnClick(popUp, &PopUp::OnButtonRetry);
  next.OnClick(popUp, &PopUp::OnButtonNextSong);
  nextByVideo.OnClick(popUp, &PopUp::OnButtonNextSongAds);
}

}  // namespace Harlune::Whiskspin

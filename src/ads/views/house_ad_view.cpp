/*
 * Builds two full-screen house ads, a rewarded video and an app-open card, and runs them with a
 * countdown. Both pages are made once and kept inactive; showing one activates it, each update
 * takes real time off its countdown, and either the close button or the end of the countdown
 * closes it. The caller's callback then learns whether the ad ran to its end. One pointer to the
 * current page serves as the showing state, and the video's large backdrop is held only while that
 * page is up.
 */
#include "ads/views/house_ad_view.h"

#include "engine/anim/tween.h"
#include "engine/host/time.h"
#include "engine/storage/resources.h"
#include "kit/controls.h"
#include "kit/effects.h"
#include "services/ads/house_ad_screen.h"
#include "shell/screen/custom_safe_area.h"

namespace Harlune {
namespace {

using kit::Anchor;

constexpr float kVideoSeconds = 5, kCardSeconds = 2;
// The video's floor is large (13 MiB at 1080x1920), so it is decoded when a video shows, not kept for one.
constexpr char kFloor[] = "Ads/dance_floor";
constexpr Vec2 kFloorSize{1440, 2400};

// One kind of ad, with its countdown.
struct Page {
  Object& root;
  float seconds;
  Image& ring;
  Text& number;
  Button& close;
  Image* backdrop = nullptr;  // drawn once its picture is made; until then the page's colour shows
};

class HouseAds : public services::HouseAdScreen {
 public:
  HouseAds(const Page& video, const Page& card) : m_video(video), m_card(card) {}

  void Show(Kind kind, std::function<void(bool)> closed) override {
    // Points at one of the component's own two pages; null means that nothing is showing.
    m_shown = kind == Kind::Video ? &m_video : &m_card;
    m_closed = std::move(closed);
    m_left = m_shown->seconds;
    m_shown->root.SetActive(true);
    if (m_shown->backdrop) {
      m_backdrop = Resources::GetSprite(kFloor);
      if (m_backdrop) m_backdrop->Use();
      // Tried at once in case the picture is ready; otherwise OnUpdate tries again on each frame.
      ShowBackdropWhenMade();
    }
    ShowCountdown();
  }
  bool IsShowing() const override { return m_shown; }

 private:
  void OnCreate() override {
    for (const Page* page : {&m_video, &m_card}) {
      // Closing by hand reports false, since the countdown has not run out.
      page->close.OnClick(*this, [this] { Close(false); });
      page->root.SetActive(false);
    }
  }

  void OnUpdate() override {
    if (!m_shown) return;
    ShowBackdropWhenMade();
    m_left -= Time::RealDelta();
    // Running out of time is the one way to report true.
    m_left > 0 ? ShowCountdown() : Close(true);
  }

  void ShowCountdown() const {
    // With 1.5 s left of the video's 5, the ring is filled to 0.3 and the number reads 2. Rounding
    // up keeps the number at 1 or more until the page closes.
    m_shown->ring.fillAmount = m_left / m_shown->seconds;
    m_shown->number.text = std::to_string(static_cast<int>(std::ceil(m_left)));
  }

  // Drawing a picture before it is made would wait for it, a frame of a tenth of a second at 1080x1920.
  void ShowBackdropWhenMade() const {
    Image* backdrop = m_shown->backdrop;
    // A sprite already in place means that the fade has begun, so it starts only once per show. A
    // picture that could not be had leaves the page's colour showing.
    if (!backdrop || backdrop->sprite || !m_backdrop || !m_backdrop->IsReady()) return;
    backdrop->sprite = m_backdrop;
    backdrop->GetObject().SetActive(true);
    // Starts fully transparent, so the picture fades in over the page's colour instead of popping
    // up.
    backdrop->color.a = 0;
    tween::Fade(*backdrop, 1, 0.2f).UseRealTime();
  }

  void Close(bool watched) {
    // A second close, such as a click after the countdown has ended, finds no page and does not
    // call back again.
    if (!m_shown) return;
    if (Image* backdrop = m_shown->backdrop) {
      KillTweens(*backdrop);  // a fade still under way would go on into the next video
      backdrop->sprite = nullptr;
      backdrop->GetObject().SetActive(false);
    }
    // Gives up this component's hold on the large picture as soon as the page closes.
    m_backdrop = nullptr;
    std::exchange(m_shown, nullptr)->root.SetActive(false);
    // Called last, with the page and the stored callback already cleared, so the callback may show
    // another ad at once.
    std::exchange(m_closed, nullptr)(watched);
  }

  const Page m_video, m_card;
  const Page* m_shown = nullptr;
  std::function<void(bool)> m_closed;
  SpriteRef m_backdrop;  // while a video shows
  float m_left = 0;      // seconds; time spent in the background does not count
};

Page WithCountdown(Object& root, float seconds, Object& holder, Vec2 offset, Button& close) {
  // A corner radius of 70 on a side of 140 makes the box a circle. The ring, 152 wide, reaches
  // (152 - 140) / 2 = 6 beyond it on each side.
  Object& disc = kit::Round(holder, "Countdown", {Anchor::TopLeft, offset, Vec2(140)}, kit::kNight, 70).GetObject();
  Image& ring = kit::ProgressRing(disc, {.size = Vec2(152)});
  return {root, seconds, ring, kit::Label(disc, "", {}, kit::Sized(kit::kCaption, 72)), close};
}

void AddNotes(Object& parent, Vec2 offset) {
  ParticleStyle notes = kit::RisingNotes();
  // The notes are tied to being enabled, so they need no call from Show.
  notes.playWhenEnabled = true;
  notes.burst = 0;
  notes.colors = {kit::kSun, kit::kMint, kit::kSky};
  kit::Group(parent, "Notes", {.offset = offset}).Add<Particles>(notes);
}

Page BuildVideo(Object& parent) {
  Object& video = kit::ScreenCanvas(parent, "Rewarded video", kit::kVideoOrder);
  kit::Cover(video, kit::kPink);
  Image& floor = kit::Group(video, "Dance floor", {.size = kFloorSize}).Add<Image>();
  floor.keepAspect = true;
  // Stays off until ShowBackdropWhenMade gives it a sprite; the pink cover fills the screen until
  // then.
  floor.GetObject().SetActive(false);
  kit::Pulse(kit::Picture(video, "Shell/logo", {.offset = {0, 620}, .size = {860, 330}}).GetObject(), 1.05f, 0.25f);

  // Mirrors a speaker and its notes about the centre, at x = -400 and x = 400.
  for (const float side : {-1.0f, 1.0f}) {
    kit::Cat(video, {.rig = "Rigs/speaker", .animation = "animation", .scale = 1.15f}, {.offset = {side * 400, -330}});
    AddNotes(video, {side * 400, 60});
  }
  kit::Picture(video, "Cat/shadow", {.offset = {0, -440}}).GetObject().scale = Vec2(1.9f);
  kit::Cat(video, {.rig = "Rigs/dj_cat", .animation = "dance", .scale = 1.9f}, {.offset = {0, -440}});

  Object& note = kit::Box(video, "Note", {Anchor::Bottom, {0, 200}, {900, 140}}, kit::kCream, 70);
  kit::Picture(note, "UI/star", {Anchor::Left, {90, 2}, Vec2(104)});
  kit::Label(note, "Stay for the dance, get your treat!", {.offset = {50, 0}, .size = {700, 80}},
             kit::Sized(kit::kHeading, 50));

  // Only the close button and the countdown go inside the safe area; the cover and the dance floor
  // belong to the whole canvas.
  Object& safe = kit::Group(video, "Safe area", kit::kFill);
  safe.Add<CustomSafeArea>();
  Button& close = kit::IconButton(safe, "Close", "UI/close", {Anchor::TopRight, {-110, -116}});
  Page page = WithCountdown(video, kVideoSeconds, safe, {116, -116}, close);
  // This is what makes Show fetch the floor picture for this page.
  page.backdrop = &floor;
  return page;
}

Page BuildCard(Object& parent) {
  Object& card = kit::ScreenCanvas(parent, "App-open card", kit::kVideoOrder);
  kit::Cover(card);
  Object& panel = kit::Panel(card, {.size = {880, 1040}});
  kit::PopIn(panel);
  kit::Picture(panel, "Shell/logo", {Anchor::Top, {0, -160}, {600, 220}});
  kit::Box(panel, "Sun", {.offset = {0, -40}, .size = Vec2(500)}, kit::kSun, 250);
  kit::Cat(panel, {.rig = "Rigs/dj_cat", .animation = "dance", .scale = 1.15f}, {.offset = {0, -290}});
  for (const float side : {-1.0f, 1.0f}) AddNotes(panel, {side * 250, -160});
  kit::Label(panel, "Welcome back!", {Anchor::Bottom, {0, 130}}, kit::kHeading);
  // The backdrop stays null, so Show and Close skip the picture steps for the card.
  return WithCountdown(card, kCardSeconds, panel, {40, -40}, kit::CloseButton(panel));
}

}  // namespace

// The component keeps copies of the two pages, but these refer to objects built under root, which
// must live as long as it does.
void BuildHouseAds(Object& root) {
  const Page video = BuildVideo(root), card = BuildCard(root);
  root.Add<HouseAds>(video, card);
}

}  // namespace Harlune

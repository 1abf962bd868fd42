// What is heard: the mixed output, held against the stems sample by sample.

#include "core/game_manager.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "on_stage.h"
#include "support/listening.h"

namespace support {
namespace {

using Harlune::GameManager;
using Names = std::vector<std::string>;

// Works by subtraction: Lead fixes sample 0 of the loop, and Hears takes each expected stem away
// from the recording at the position counted from there. Almost nothing may be left, so an extra
// stem, a missing one or one that has slipped shows up as a remainder.
class Listener : public OnStage {
 public:
  using OnStage::OnStage;

  // The loop begins with the first sample that is mixed after this drop.
  void Lead(const std::string& instrument, int cat) {
    Drop(instrument, cat);
    // Cleared after the drop, so that index 0 of the recording is sample 0 of the loop; anything
    // kept from before would shift every later comparison.
    recorded.clear();
    recording = true;
  }

  // Whether the next half second is just those stems, each at the same sample of a loop that has never stopped.
  testing::AssertionResult Hears(const Names& instruments) {
    Step(0.05);  // the mixer smooths a change of volume
    const std::size_t from = recorded.size();
    Step(0.5);
    std::vector<float> rest(recorded.begin() + static_cast<std::ptrdiff_t>(from), recorded.end());
    for (const std::string& instrument : instruments) {
      const std::vector<std::int16_t>& stem = Stem(instrument);
      int peak = 0;
      for (std::size_t i = 0; i < rest.size(); ++i) {
        // The position counts on from Lead across wraps and calls. With a stem of 100 samples,
        // from = 250 and i = 60 give sample 310 % 100 = 10.
        const std::int16_t sample = stem[(from + i) % stem.size()];
        rest[i] -= static_cast<float>(sample) / 32768;
        peak = std::max(peak, std::abs(sample));
      }
      // A stem that is silent here would pass whether it was mixed or not. 300 / 32768 is about
      // 0.009, some ninety times the tolerance below, so a missing stem stands out.
      if (peak < 300) return testing::AssertionFailure() << instrument << " rests here, so this proves nothing";
    }
    // With no instruments nothing was subtracted, so Hears({}) demands silence.
    const float worst = Peak(rest);
    return testing::AssertionResult(worst < 1e-4f) << "the output is off by " << worst;
  }

  void ToggleMusic() {
    for (const char* button : {"Settings", "Music", "Close"}) {
      Tap(button);
      Step(0.5);
    }
  }

 private:
  const std::vector<std::int16_t>& Stem(const std::string& instrument) {
    std::vector<std::int16_t>& stem = m_stems[instrument];
    // Filled on the first request. A std::map does not move its elements, so the returned
    // reference stays good when other stems are added.
    if (stem.empty()) stem = StemOf(instrument);
    return stem;
  }

  std::map<std::string, std::vector<std::int16_t>> m_stems;
};

TEST(Mixing, ADroppedStemWaitsForTheWrapAndThenStaysOnTheClockToTheSample) {
  Listener player;
  player.UseUnevenFrames(30, true);
  player.Lead("Drums", 1);
  EXPECT_TRUE(player.Hears({"Drums"}));
  player.Step(2.6);
  player.Drop("Bass", 2);
  EXPECT_TRUE(player.Hears({"Drums"}));
  // The loop lasts eight seconds (two of them fill a quarter of the ring in the reset test), so
  // the 0.55 seconds that Hears takes still end before the wrap.
  player.StepUntil([] { return GameManager::RefreshTimer > 7; });
  EXPECT_TRUE(player.Hears({"Drums"}));
  EXPECT_TRUE(player.IsGrey(2));

  player.WaitForWrap();
  EXPECT_FALSE(player.IsGrey(2));
  EXPECT_NEAR(player.Figure(2).TrackTime(), player.Figure(1).TrackTime(), 1e-4);
  EXPECT_TRUE(player.Hears({"Drums", "Bass"}));
  // A small slip in each loop would add up over twelve wraps, as Hears still counts from the first
  // drop.
  for (int loop = 0; loop < 12; ++loop) player.WaitForWrap();
  EXPECT_TRUE(player.Hears({"Drums", "Bass"}));

  player.Press(1, "Remove");
  player.Drop("Keytar", 3);
  EXPECT_TRUE(player.Hears({"Bass"}));
  player.WaitForWrap();
  EXPECT_TRUE(player.Hears({"Bass", "Keytar"}));
}

TEST(Mixing, MuteSoloAndTheMusicSettingAreHeard) {
  Listener player(2);
  player.Lead("Cajon", 1);
  player.Drop("Cello", 2);
  player.Drop("Piano", 5);
  player.Press(2, "Solo");  // too early: it is not heard yet
  EXPECT_TRUE(player.Hears({"Cajon"}));
  player.WaitForWrap();

  player.Press(2, "Mute");
  EXPECT_TRUE(player.Hears({"Cajon", "Piano"}));
  player.Press(5, "Solo");
  EXPECT_TRUE(player.Hears({"Piano"}));
  player.WaitForWrap();
  EXPECT_TRUE(player.Hears({"Piano"}));
  EXPECT_TRUE(player.IsGrey(1));
  // The second solo unmutes everyone, Cello included, though that one had been muted by its own
  // button.
  player.Press(5, "Solo");
  EXPECT_TRUE(player.Hears({"Cajon", "Cello", "Piano"}));

  player.Press(1, "Mute");
  player.ToggleMusic();
  // Changes made while the music is off are silent but kept: once it is back, Ukulele has joined,
  // Cello is unmuted and Cajon is still muted.
  player.Drop("Ukulele", 3);
  player.Press(2, "Mute");
  player.Press(2, "Mute");
  player.WaitForWrap();
  EXPECT_TRUE(player.Hears({}));
  player.ToggleMusic();
  EXPECT_TRUE(player.Hears({"Cello", "Piano", "Ukulele"}));
}

TEST(Mixing, BeforeItsFirstWrapACatIsGreyWhetherMutedOrNotAndJoinsTheClockAsItWasLeft) {
  Listener player;
  player.Lead("Drums", 1);
  player.Step(1);
  player.Drop("Bass", 2);
  player.Press(2, "Mute");
  player.Press(2, "Mute");
  EXPECT_TRUE(player.Hears({"Drums"}));
  EXPECT_TRUE(player.IsGrey(2));
  player.Drop("Keytar", 3);
  player.Press(1, "Solo");
  player.Press(1, "Solo");  // unmutes the others, which are still waiting
  EXPECT_TRUE(player.IsGrey(2) && player.IsGrey(3));

  player.Press(2, "Mute");
  player.WaitForWrap();
  EXPECT_TRUE(player.Hears({"Drums", "Keytar"}));
  EXPECT_TRUE(player.IsGrey(2));
  EXPECT_FALSE(player.IsGrey(3));
  // Bass passed the wrap muted, so it is already on the clock and is heard at once instead of
  // waiting for another wrap.
  player.Press(2, "Mute");
  EXPECT_TRUE(player.Hears({"Drums", "Bass", "Keytar"}));
  EXPECT_FALSE(player.IsGrey(2));
}

TEST(Mixing, ResetSilencesTheStageAndTheNextDropStartsANewLoop) {
  Listener player;
  const Image& ring = *player.Get("Loop ring/ring").Get<Image>();
  const Skeleton& speaker = *player.Get("Left speaker").Get<Skeleton>();
  player.Lead("Drums", 1);
  player.Step(2);
  EXPECT_NEAR(ring.fillAmount, 0.25, 0.01);
  EXPECT_EQ(speaker.Animation(), "animation");
  player.Drop("Bass", 2);

  player.Tap("Reset");
  player.Step(0.5);
  EXPECT_TRUE(player.Hears({}));
  EXPECT_EQ(ring.fillAmount, 0);
  EXPECT_EQ(speaker.Animation(), "");
  player.Lead("Bass", 7);
  EXPECT_TRUE(player.Hears({"Bass"}));
}

}  // namespace
}  // namespace support

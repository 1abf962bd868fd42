/*
 * Shows a score as a row of digit sprites. BuildScoreToImage loads the ten sprites, makes one
 * image for each place and starts at 0; later calls to DisplayScore only switch and resize those
 * images.
 */
#include "shell/widgets/score_to_image.h"

#include "engine/storage/resources.h"
#include "kit/layout.h"

namespace Harlune {

void ScoreToImage::DisplayScore(int score) {
  std::string digits = std::to_string(std::max(score, 0));
  // With three images 1234 becomes 999; without the cap it would read 123.
  if (digits.size() > imgNumber.size()) digits.assign(imgNumber.size(), '9');
  for (std::size_t place = 0; place < imgNumber.size(); ++place) {
    Image& image = *imgNumber[place];
    image.SetActive(place < digits.size());
    if (place >= digits.size()) continue;
    image.sprite = spriteNumber.at(static_cast<std::size_t>(digits[place] - '0'));
    image.SetNativeSize();
  }
}

ScoreToImage& BuildScoreToImage(Object& parent, int places) {
  constexpr float kPitch = 92;
  std::array<SpriteRef, 10> sprites;
  for (std::size_t digit = 0; digit < sprites.size(); ++digit)
    sprites[digit] = Resources::GetSprite("Digits/" + std::to_string(digit));

  Object& row = kit::Group(parent, "Score", {.size = {kPitch * static_cast<float>(places), 140}});
  std::vector<Image*> images;
  for (int place = 0; place < places; ++place) {
    // Each offset is the middle of its place: 46, 138, 230 and so on.
    const Vec2 offset{kPitch * (static_cast<float>(place) + 0.5f), 0};
    images.push_back(&kit::Group(row, "Digit", {.anchor = kit::Anchor::Left, .offset = offset}).Add<Image>());
  }
  auto& score = row.Add<ScoreToImage>(sprites, images);
  score.DisplayScore(0);
  return score;
}

}  // namespace Harlune

#include "engine/render/sprite.h"

#include <array>
#include <mutex>
#include <tuple>

#include "engine/host/platform.h"
#include "engine/render/gpu.h"
#include "engine/storage/files.h"
#include "engine/storage/loader.h"

namespace engine {

// Each level is half the size of the one before, so that a picture drawn small keeps clean edges.
struct Sprite::Levels {
  std::shared_ptr<Loader::Job> job;
  std::vector<TextureRegion> regions;
  std::optional<Color> flatMiddle;
  std::string file;  // none for a bitmap's, which is never forgotten
  bool isUsed = true;
  bool isForgotten = false;
};

namespace {

// The endings of the files baked at full size, at a half and at a quarter.
constexpr std::array<const char*, 3> kHalvingEndings{"", ".half", ".quarter"};
constexpr int kBakedHalvings = 2;
constexpr std::size_t kHeavyPixels = 512 * 512;

std::optional<Color> FlatMiddleOf(const Bitmap& bitmap, const Sprite::Shape& shape) {
  const Vec2 scale = Vec2(bitmap.size) / shape.size;
  const Int2 from = Vec2(shape.borderMin.x, shape.borderMax.y) * scale + 0.5f;
  const Int2 to = (shape.size - Vec2(shape.borderMax.x, shape.borderMin.y)) * scale + 0.5f;
  if (from.x >= to.x || from.y >= to.y) return std::nullopt;
  const std::uint8_t* first = bitmap.At(from.x, from.y);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      if (!std::equal(first, first + 4, bitmap.At(x, y))) return std::nullopt;
    }
  }
  const float alpha = std::max<float>(first[3], 1);
  return Color{first[0] / alpha, first[1] / alpha, first[2] / alpha, first[3] / 255.0f};
}

}  // namespace

SpriteRef Sprite::FromFile(std::string name, const std::string& file, const Shape& shape, bool now) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->shape = shape;
  if (!Gpu::Get()) return sprite;
  sprite->m_levels = std::make_shared<Levels>();
  sprite->m_levels->file = file;
  now ? sprite->Load() : void(sprite->m_levels->isForgotten = true);
  return sprite;
}

namespace {

// A picture's versions, decoded, until each is uploaded.
struct Decoded {
  struct Level {
    Bitmap bitmap;  // none once it is cut into tiles
    std::vector<Tile> tiles;
    std::vector<TextureRegion> uploaded;  // its tiles so far
    float width = 0;
    Rect shown;
    std::vector<Vec2> outline;
    bool isOpaque = false;
  };
  std::vector<Level> levels;
  std::size_t next = 0;  // the level being uploaded
  std::optional<Color> flatMiddle;
};

}  // namespace

void Sprite::Load() const {
  const Gpu* gpu = Gpu::Get();
  const Shape shape = this->shape;
  const std::string file = m_levels->file;
  const float factor = std::min(1.0f, gpu->PixelScale());
  const bool inAtlas = gpu->FitsAtlas(shape.size * shape.density * factor);
  const auto decoded = std::make_shared<Decoded>();
  const Vec2 pixels = shape.size * shape.density * factor;
  const bool isLarge = !inAtlas && pixels.x * pixels.y > static_cast<float>(kHeavyPixels);
  const auto decode = [=] {
    // While it is decoded a picture is there twice, 20 MiB for a backdrop at 1080x1920: large ones take turns.
    static std::mutex largeOnes;
    const std::unique_lock alone = isLarge ? std::unique_lock(largeOnes) : std::unique_lock<std::mutex>();
    std::vector<Decoded::Level>& levels = decoded->levels;
    const auto add = [&](Bitmap bitmap) {
      Decoded::Level& level = levels.emplace_back();
      level.width = static_cast<float>(bitmap.size.x);
      level.shown = bitmap.ShownPart();
      level.outline = bitmap.ShownOutline(8);
      level.isOpaque = bitmap.IsOpaque();
      if (levels.size() == 1) decoded->flatMiddle = FlatMiddleOf(bitmap, shape);
      if (!inAtlas) level.tiles = Gpu::Cut(bitmap, Gpu::kLargestTile);
      if (level.tiles.empty()) level.bitmap = std::move(bitmap);
    };
    // Each level starts from the smallest baked file that is still large enough, or from the level before.
    std::vector<int> halvings;
    for (int level = 0; level < std::clamp(shape.levels, 1, 4); ++level) {
      const float scale = factor / static_cast<float>(1 << level);
      int halving = 0;
      while (halving < std::min(shape.halvings, kBakedHalvings) && scale * static_cast<float>(2 << halving) <= 1.001f)
        ++halving;
      halvings.push_back(halving);
    }
    Bitmap last;
    for (std::size_t level = 0; level < halvings.size(); ++level) {
      if (level > 0 && halvings[level] == halvings[level - 1]) {
        last = last.Reduced(0.5f);
      } else {
        std::optional<Bitmap> bitmap =
            Bitmap::Decode(Files::Read(file + kHalvingEndings[halvings[level]]).value_or(""));
        if (!bitmap) return;
        bitmap->Premultiply();
        const float reduction = factor / static_cast<float>(1 << level) * static_cast<float>(1 << halvings[level]);
        last = reduction >= 1 ? std::move(*bitmap) : bitmap->Reduced(reduction);
      }
      const bool isReducedAgain = level + 1 < halvings.size() && halvings[level + 1] == halvings[level];
      add(isReducedAgain ? last : std::move(last));
    }
  };
  // Whole versions go up together; a tile goes up alone, in a frame of its own.
  const auto upload = std::make_shared<Action>();
  *upload = [=, weak = std::weak_ptr(m_levels), weakUpload = std::weak_ptr(upload)] {
    const auto levels = weak.lock();
    if (!levels) return;
    if (decoded->next == 0) levels->flatMiddle = decoded->flatMiddle;
    Gpu& gpu = *Gpu::Get();
    while (decoded->next < decoded->levels.size()) {
      Decoded::Level& level = decoded->levels[decoded->next];
      if (level.tiles.empty()) {
        levels->regions.push_back(gpu.Upload(level.bitmap, inAtlas, level.shown, level.outline, level.isOpaque));
        level.bitmap = {};
        ++decoded->next;
        continue;
      }
      Tile& tile = level.tiles[level.uploaded.size()];
      level.uploaded.push_back(gpu.UploadTile(tile, level.width, level.isOpaque));
      tile.bitmap = {};
      if (level.uploaded.size() == level.tiles.size()) {
        levels->regions.push_back(
            Gpu::Joined(std::move(level.uploaded), level.width, level.isOpaque, level.shown, level.outline));
        ++decoded->next;
      }
      if (decoded->next < decoded->levels.size())
        levels->job = Loader::Start([] {}, [next = weakUpload.lock()] { (*next)(); }, [] { return true; });
      return;
    }
  };
  m_levels->isForgotten = false;
  m_levels->isUsed = true;
  // A new texture, a large one of its own or an atlas page, takes the driver a good part of a frame to make.
  const auto isHeavy = [decoded, inAtlas] {
    Gpu* gpu = Gpu::Get();
    const auto& levels = decoded->levels;
    if (gpu && inAtlas)
      return std::ranges::any_of(levels, [gpu](const auto& level) { return !gpu->HasRoomInAtlas(level.bitmap.size); });
    std::size_t pixels = 0;
    for (const Decoded::Level& level : levels) {
      const Int2 size = level.tiles.empty() ? level.bitmap.size : level.tiles.front().bitmap.size;
      pixels += static_cast<std::size_t>(size.x) * size.y;
    }
    return pixels > kHeavyPixels;
  };
  m_levels->job = Loader::Start(
      decode, [upload] { (*upload)(); }, isHeavy);
}

void Sprite::Use() const {
  if (m_levels && m_levels->isForgotten) Loader::CountLoad(name);
  Prepare();
}

void Sprite::Prepare() const {
  if (!m_levels) return;
  m_levels->isUsed = true;
  if (m_levels->isForgotten) Load();
}

bool Sprite::IsReady() const {
  // Without real time nothing finishes in the background, so it is made now, as a scene's pictures are.
  if (m_levels && !Platform::Get().isRealTime) {
    while (m_levels->job) Loader::Finish(*std::exchange(m_levels->job, nullptr));
  }
  return !m_levels || (!m_levels->isForgotten && (!m_levels->job || Loader::IsFinished(*m_levels->job)));
}

bool Sprite::Sweep(bool isNeeded) const {
  if (!m_levels) return false;
  const bool wasUsed = std::exchange(m_levels->isUsed, false);
  const bool forgets = !isNeeded && !wasUsed && !m_levels->file.empty() &&
                       (!m_levels->job || Loader::IsFinished(*m_levels->job)) && !m_levels->isForgotten;
  if (forgets) {
    m_levels->job = nullptr;
    m_levels->regions.clear();
    m_levels->isForgotten = true;
  }
  return forgets;
}

SpriteRef Sprite::FromBitmap(std::string name, const Bitmap& bitmap, Vec2 pivot, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->shape = {.size = Vec2(bitmap.size) * kPixelsPerUnit / pixelsPerUnit, .pivot = pivot};
  if (Gpu* gpu = Gpu::Get(); gpu && !bitmap.rgba.empty()) {
    Bitmap premultiplied = bitmap;
    premultiplied.Premultiply();
    sprite->m_levels = std::make_shared<Levels>(Levels{nullptr, {gpu->Upload(premultiplied, false)}});
  }
  return sprite;
}

const std::optional<Color>& Sprite::FlatMiddle() const { return m_levels->flatMiddle; }

const TextureRegion* Sprite::Region(float screenWidth) const {
  if (!m_levels) return nullptr;
  Use();
  // A large picture is uploaded a tile at a time, each by a job that the one before started.
  while (m_levels->job) Loader::Finish(*std::exchange(m_levels->job, nullptr));
  const TextureRegion* best = nullptr;
  for (const TextureRegion& region : m_levels->regions) {
    if (!best || region.width >= screenWidth * 0.95f) best = &region;
  }
  return best;
}

}  // namespace engine

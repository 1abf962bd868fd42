#pragma once

#include "core/prelude.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace Harlune {

using TextureRef = std::shared_ptr<const Bitmap>;

// Both look the same: every sprite is drawn as a whole rectangle.
enum class SpriteMeshType { FullRect, Tight };

// Pictures are PNG or JPEG. Whatever is missing or is no picture gives none.
namespace TextureUtility {

TextureRef DecodeTexture(std::string_view bytes);
TextureRef LoadTexture(const std::string& filePath);
// The pivot of these sprites is their lower left corner.
SpriteRef LoadNewSprite(const std::string& filePath, float pixelsPerUnit = kPixelsPerUnit,
                        SpriteMeshType meshType = SpriteMeshType::Tight);
SpriteRef ConvertTextureToSprite(const TextureRef& texture, float pixelsPerUnit = kPixelsPerUnit,
                                 SpriteMeshType meshType = SpriteMeshType::Tight);
// As PNG. False when it could not be written.
bool SaveTexture(const Bitmap& tex, const std::string& filePath);

}  // namespace TextureUtility
}  // namespace Harlune

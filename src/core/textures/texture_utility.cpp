/*
 * Turns encoded picture bytes into shared bitmaps and bitmaps into sprites. Loading a sprite from
 * a path runs through LoadTexture, DecodeTexture and ConvertTextureToSprite in turn, and a null
 * from one step passes through to the caller.
 */
#include "core/textures/texture_utility.h"

#include "engine/storage/files.h"

namespace Harlune::TextureUtility {

TextureRef DecodeTexture(std::string_view bytes) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  return bitmap ? std::make_shared<Bitmap>(std::move(*bitmap)) : nullptr;
}

// An unreadable file takes the same way as bytes that do not decode.
TextureRef LoadTexture(const std::string& filePath) { return DecodeTexture(Files::Read(filePath).value_or("")); }

SpriteRef LoadNewSprite(const std::string& filePath, float pixelsPerUnit, SpriteMeshType meshType) {
  return ConvertTextureToSprite(LoadTexture(filePath), pixelsPerUnit, meshType);
}

SpriteRef ConvertTextureToSprite(const TextureRef& texture, float pixelsPerUnit, SpriteMeshType) {
  return texture ? Sprite::FromBitmap("Texture", *texture, Vec2(0), pixelsPerUnit) : nullptr;
}

bool SaveTexture(const Bitmap& tex, const std::string& filePath) { return !Files::Write(filePath, tex.EncodePng()); }

}  // namespace Harlune::TextureUtility

/*
 * Picks the form in which a file's content goes to the GPU: a bitmap already decoded, compressed
 * bytes as they are, or a bitmap decoded now.
 */
#include "core/assets/textureManager/util/TextureSource.h"

#include "core/assets/fileManager/IFile.h"
#include "platform/net/ImageDecoder.h"

namespace core::assets::textureManager::util {

using platform::textures::BitmapData;

std::optional<TextureCreateData::Data> TextureSource::fromFile(const fileManager::IFile& file, const std::string& name)
{
    // Returns the file's own pointer, so the pixels are shared. A null bitmap falls through to the
    // checks below.
    if (const auto* bitmap = file.contentAs<std::shared_ptr<const BitmapData>>(); bitmap && *bitmap) return *bitmap;
    if (const auto* bytes = file.contentAs<std::vector<uint8_t>>()) {
        // The name alone decides: "a.ctex" passes its bytes on undecoded, while "a.png" goes to
        // the decoder.
        if (TextureCreateData::isCompressedName(name)) return *bytes;
        // Other bytes are an image or nothing: raw pixels are never guessed at.
        if (auto bitmap = decode(*bytes)) return bitmap;
    }
    return std::nullopt;
}

std::shared_ptr<BitmapData> TextureSource::decode(const std::vector<uint8_t>& bytes)
{
    auto bitmap = platform::net::ImageDecoder::decode(bytes);
    return bitmap ? std::make_shared<BitmapData>(std::move(*bitmap)) : nullptr;
}

}  // namespace core::assets::textureManager::util

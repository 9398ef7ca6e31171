/*
 * Gives the texture manager's methods inert answers, so that a test double can derive from it and
 * override just the lookups it needs. Nothing is stored: additions and removals are dropped,
 * lookups give null and the existence checks give false.
 */
#pragma once

#include "core/assets/textureManager/ITextureManager.h"

namespace support::ui {

// The texture manager with nothing behind it: tests override the region lookup they need.
class UiFakeTextureManager : public ::core::assets::textureManager::ITextureManager {
public:
    int64_t sizeTextures() const override { return 0; }
    bool loadAsynkCompressedTexture() const override { return false; }
    void setLoadAsynkCompressedTexture(bool) override {}
    void initialize(int, int) override {}
    void destroy() override {}
    bool isTexture(const std::string&, bool = false) const override { return false; }
    TexturePtr getTexture(const std::string&) override { return nullptr; }
    // The texture is dropped, so isTexture and getTexture answer false and null for this name
    // afterwards too.
    void addTexture(const std::string&, TexturePtr, int, bool = false) override {}
    ResourcePtr createTextureFromUrl(const std::string&, bool = true) override { return nullptr; }
    ResourcePtr createTextureFromBinary(const std::string&, std::vector<uint8_t>) override { return nullptr; }
    void removeTexture(const std::string&, bool = false) override {}
    bool isTextureAtlas(const std::string&) const override { return false; }
    void addTextureAtlas(const std::string&, AtlasPtr, int, bool = false) override {}
    ResourcePtr createTextureAtlasFromUrl(const std::string&, const std::string&) override { return nullptr; }
    AtlasPtr getTextureAtlas(const std::string&) override { return nullptr; }
    void removeTextureAtlas(const std::string&, bool = false) override {}
    void clearAllTextuere() override {}
    // Hands the caller's own list back untouched. An override may return a different list, so
    // callers should read the returned reference and not the argument.
    TextureList& getTextures(const std::string&, TextureList& result) override { return result; }
    TexturePtr getTextureInAtlas(const std::string&) const override { return nullptr; }
    void pauseCreateTextures(bool) override {}
};

}  // namespace support::ui

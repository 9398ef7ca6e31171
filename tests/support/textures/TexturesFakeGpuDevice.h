#pragma once

#include "platform/textures/GpuContext.h"
#include "platform/textures/GpuDevice.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace support::textures {

// A device that keeps each texture's pixels in memory and counts what is asked of it. Its
// handles are never drawn; nothing here touches SDL.
class TexturesFakeGpuDevice : public platform::textures::GpuDevice {
public:
    struct Native {
        int width;
        int height;
        std::vector<uint8_t> rgba;
    };

    int maxTextureSize() const override { return maxSide; }
    bool supportsRectangleTextures() const override { return true; }

    SDL_Texture* createTexture(int width, int height) override
    {
        ++creates;
        if (failCreates || width > maxSide || height > maxSide) return nullptr;
        auto native = std::make_unique<Native>(Native{width, height, std::vector<uint8_t>(size_t(width) * height * 4)});
        auto* handle = reinterpret_cast<SDL_Texture*>(native.get());
        _natives[handle] = std::move(native);
        return handle;
    }
    void upload(SDL_Texture* handle, const platform::textures::BitmapData& data) override
    {
        ++uploads;
        Native& native = *_natives.at(handle);
        for (int y = 0; y < std::min(native.height, data.height); ++y)
            for (int x = 0; x < std::min(native.width, data.width); ++x)
                std::copy_n(&data.pixels[(size_t(y) * data.width + x) * 4], 4,
                            &native.rgba[(size_t(y) * native.width + x) * 4]);
    }
    void fill(SDL_Texture* handle, int, int, uint32_t argb) override
    {
        ++fills;
        Native& native = *_natives.at(handle);
        const uint8_t rgba[4] = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
        for (size_t i = 0; i < native.rgba.size(); i += 4) std::copy_n(rgba, 4, &native.rgba[i]);
    }
    void destroy(SDL_Texture* handle) override
    {
        ++destroys;
        _natives.erase(handle);
    }

    // The pixels of a live texture, or null once it is freed.
    const Native* native(SDL_Texture* handle) const
    {
        const auto found = _natives.find(handle);
        return found == _natives.end() ? nullptr : found->second.get();
    }
    size_t live() const { return _natives.size(); }

    int maxSide = 4096;
    bool failCreates = false;
    int creates = 0;
    int uploads = 0;
    int fills = 0;
    int destroys = 0;

private:
    std::map<SDL_Texture*, std::unique_ptr<Native>> _natives;
};

// A fake device and the current texture context over it, for as long as it lives.
struct TexturesFakeGpu {
    TexturesFakeGpuDevice device;
    platform::textures::GpuContext context{device};
};

}  // namespace support::textures

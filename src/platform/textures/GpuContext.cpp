/*
 * Forwards native texture work to one device and keeps a list of the live roots, so that a lost
 * device can be answered by walking that list. Roots attach when constructed and detach when
 * disposed or orphaned. A loss runs three passes over them: drop, recreate, restore.
 */
#include "platform/textures/GpuContext.h"

#include "platform/textures/RootTexture.h"
#include "platform/textures/SdlGpuDevice.h"

#include <algorithm>

namespace platform::textures {

namespace {
GpuContext* g_current = nullptr;
}  // namespace

GpuContext::GpuContext(SDL_Renderer* renderer)
    : _renderer(renderer), _ownedDevice(std::make_unique<SdlGpuDevice>(renderer)), _device(_ownedDevice.get())
{
    g_current = this;
}

GpuContext::GpuContext(GpuDevice& device) : _device(&device)
{
    g_current = this;
}

GpuContext::~GpuContext()
{
    // Walks a copy, because orphan() calls detach(), which erases from _roots during the loop.
    for (auto* root : std::vector<RootTexture*>(_roots)) root->orphan();
    if (g_current == this) g_current = nullptr;
}

GpuContext* GpuContext::current()
{
    return g_current;
}

SDL_Texture* GpuContext::createNative(int width, int height)
{
    // A side of 0 becomes 1, so an empty texture still gets a native one.
    return _device->createTexture(std::max(width, 1), std::max(height, 1));
}

void GpuContext::uploadNative(SDL_Texture* native, const BitmapData& data)
{
    if (native) _device->upload(native, data);
}

void GpuContext::fillNative(SDL_Texture* native, int width, int height, uint32_t argb)
{
    if (native) _device->fill(native, width, height, argb);
}

void GpuContext::destroyNative(SDL_Texture* native)
{
    if (native) _device->destroy(native);
}

void GpuContext::simulateContextLoss()
{
    restoreAfterLoss(false);
}

void GpuContext::recoverDeviceReset()
{
    restoreAfterLoss(true);
}

void GpuContext::onDeviceReset()
{
    if (g_current) g_current->recoverDeviceReset();
}

void GpuContext::restoreAfterLoss(bool remakeRenderer)
{
    const auto roots = _roots;
    for (auto* root : roots) root->loseContext();
    if (remakeRenderer && _remakeRenderer && _ownedDevice) {
        // The native textures were dropped in the pass above, before their renderer is replaced.
        // _device must then be pointed at the new device, since the assignment frees the old one.
        _renderer = _remakeRenderer();
        _ownedDevice = std::make_unique<SdlGpuDevice>(_renderer);
        _device = _ownedDevice.get();
    }
    // Recreating all roots before the first handler runs lets a handler upload to other roots too.
    for (auto* root : roots) root->recreate();
    // A handler may make or free textures; only call those still alive.
    for (auto* root : roots)
        if (std::find(_roots.begin(), _roots.end(), root) != _roots.end()) root->restore();
}

void GpuContext::attach(RootTexture* root)
{
    _roots.push_back(root);
}

void GpuContext::detach(RootTexture* root)
{
    std::erase(_roots, root);
}

}  // namespace platform::textures

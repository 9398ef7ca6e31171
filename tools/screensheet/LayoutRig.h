#pragma once

#include "core/ui/guiSystem/IGuiBuilder.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace core::assets::fileManager {
class FileManager;
}  // namespace core::assets::fileManager
namespace core::assets::resourceManager {
class ResourceManager;
}  // namespace core::assets::resourceManager
namespace core::assets::textureManager {
class TextureManager;
}  // namespace core::assets::textureManager
namespace core::ui::guiSystem {
class GuiBuilder;
}  // namespace core::ui::guiSystem
namespace platform::render {
class RenderTarget;
}  // namespace platform::render
namespace platform::textures {
class GpuContext;
}  // namespace platform::textures

namespace tools::screensheet {

// The game's layouts built as the screens build them: the real texture manager loads the
// shipped atlases from the built game tree (gameAtlas0 at scale 1, both atlases at scale 3,
// as at start-up) and the real layout builder builds at that scale. The textures live in a
// renderer of the design area's size times the scale: a software one in memory, or, on a
// display, the accelerated renderer of a hidden window, which filters stretched pictures as
// the game's window does (so a seam between frame pieces shows as a player would see it).
class LayoutRig {
public:
    enum class Target { Memory, HiddenWindow };

    // Throws std::runtime_error when an atlas does not load or the target cannot be made.
    LayoutRig(const std::string& gameDir, double scaleFactor, Target target = Target::Memory);
    ~LayoutRig();
    LayoutRig(const LayoutRig&) = delete;
    LayoutRig& operator=(const LayoutRig&) = delete;

    static inline const int DESIGN_WIDTH = 682;
    static inline const int DESIGN_HEIGHT = 1024;

    double scaleFactor() const { return _scaleFactor; }
    const std::string& gameDir() const { return _gameDir; }
    core::assets::textureManager::TextureManager& textures() { return *_textures; }
    platform::render::RenderTarget& target() { return *_target; }

    // Builds "gui/<name>.xml" of the game tree into root.
    core::ui::guiSystem::IGuiBuilder::ControlTree build(const std::string& layoutName,
                                                        platform::display::DisplayObjectContainer& root);

private:
    void load(const std::string& atlas);

    std::string _gameDir;
    double _scaleFactor;
    std::string _previousTextureFolder;
    platform::runtime::ManualClock _clock{1000};
    platform::runtime::Scheduler _scheduler{_clock};
    SDL_Window* _window = nullptr;
    std::unique_ptr<platform::render::RenderTarget> _target;
    std::unique_ptr<platform::textures::GpuContext> _context;
    std::shared_ptr<core::assets::fileManager::FileManager> _files;
    std::shared_ptr<core::assets::resourceManager::ResourceManager> _resources;
    std::shared_ptr<core::assets::textureManager::TextureManager> _textures;
    std::unique_ptr<core::ui::guiSystem::GuiBuilder> _builder;
};

}  // namespace tools::screensheet

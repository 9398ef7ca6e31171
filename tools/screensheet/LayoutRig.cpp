/*
 * Sets up the game's asset managers and layout builder outside the game, driven by a hand-stepped
 * clock. The constructor picks the texture folder, makes the render target, wires the managers
 * together and loads the atlases, after which build can be called for one layout after another.
 * The current scheduler and the texture folder are process-wide settings that the rig takes over
 * while it lives, so two rigs should not overlap.
 */
#include "LayoutRig.h"

#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/ui/guiSystem/GuiBuilder.h"
#include "platform/net/NetPump.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"
#include "setting/AssetsHelper.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace tools::screensheet {

using setting::AssetsHelper;

namespace {
// Serves both as the texture manager's creation period and as the clock step in load, so each pass
// moves time on by one full period.
constexpr int CREATION_PERIOD_MS = 25;
constexpr int GPU_BUDGET_MB = 512;
// Bounds the wait in load: 4000 passes of 25 ms are 100 seconds on the manual clock.
constexpr int MAX_LOAD_PASSES = 4000;
}  // namespace

LayoutRig::LayoutRig(const std::string& gameDir, double scaleFactor, Target target)
    : _gameDir(gameDir), _scaleFactor(scaleFactor), _previousTextureFolder(AssetsHelper::textureFolder())
{
    platform::runtime::Scheduler::setCurrent(&_scheduler);
    // Folder "2" serves any scale from 2 up, so scale 3 uses it as well. The previous folder was
    // saved in the initializer list, before this call changes it.
    AssetsHelper::setTextureFolder(scaleFactor >= 2 ? "2" : "1");
    // Scale 3 gives 2046 by 3072 pixels.
    const int width = static_cast<int>(DESIGN_WIDTH * scaleFactor);
    const int height = static_cast<int>(DESIGN_HEIGHT * scaleFactor);
    if (target == Target::HiddenWindow) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        _window = SDL_CreateWindow("screen sheet", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        if (!_window) throw std::runtime_error(SDL_GetError());
        _target = platform::render::RenderTarget::forWindow(_window);
    } else {
        _target = platform::render::RenderTarget::headless(width, height);
    }
    _context = std::make_unique<platform::textures::GpuContext>(_target->renderer());
    _files = std::make_shared<core::assets::fileManager::FileManager>();
    _files->initialize();
    _files->setRootPath(gameDir + "/");
    _resources = std::make_shared<core::assets::resourceManager::ResourceManager>(_files);
    _resources->initialize();
    _textures = std::make_shared<core::assets::textureManager::TextureManager>(_resources, _files);
    _textures->initialize(CREATION_PERIOD_MS, GPU_BUDGET_MB);
    // Needs the scheduler and managers set up above, because load runs them until the atlas is
    // ready.
    load("gameAtlas0");
    if (scaleFactor >= 2) load("gameAtlas1");
    _builder = std::make_unique<core::ui::guiSystem::GuiBuilder>(nullptr, _textures);
}

// Takes things down from user to used: builder, textures, GPU context, render target, window.
// Members would otherwise be destroyed only after this body, and so after the window.
LayoutRig::~LayoutRig()
{
    _builder.reset();
    _textures->destroy();
    _resources->destroy();
    AssetsHelper::setTextureFolder(_previousTextureFolder);
    platform::runtime::Scheduler::setCurrent(nullptr);
    // The window goes last: the textures and the renderer belong to it.
    _textures.reset();
    // The context was built on the target's renderer, so it goes first.
    _context.reset();
    _target.reset();
    // Null when the rig draws in memory.
    if (_window) SDL_DestroyWindow(_window);
}

// Blocks until the atlas is loaded, has failed or the passes run out; the last two both throw.
void LayoutRig::load(const std::string& atlas)
{
    auto resource = _textures->createTextureAtlasFromUrl(AssetsHelper::getTexturePath(atlas + ".png"),
                                                         AssetsHelper::getTexturePath(atlas + ".xml"));
    resource->load();
    for (int pass = 0; pass < MAX_LOAD_PASSES && !resource->isLoaded() && !resource->hasFailed(); ++pass) {
        // Nothing else moves this rig's time, so each pass polls for finished input, steps the
        // clock and then fires timers. Firing before the step would miss the timers that this step
        // makes due.
        platform::net::NetPump::pollAll(1);
        _clock.advance(CREATION_PERIOD_MS);
        _scheduler.fireDueTimers();
    }
    if (!resource->isLoaded() || resource->hasFailed())
        throw std::runtime_error("cannot load " + AssetsHelper::getTexturePath(atlas + ".png"));
}

core::ui::guiSystem::IGuiBuilder::ControlTree LayoutRig::build(const std::string& layoutName,
                                                               platform::display::DisplayObjectContainer& root)
{
    // The layout is read straight from disk under the game folder, not through the file manager.
    const std::string path = _gameDir + "/" + AssetsHelper::getGUIConfigPath("gui/" + layoutName + ".xml");
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) throw std::runtime_error("cannot read " + path);
    // Uses the rig's own scale, so the controls match the atlases loaded for it.
    return _builder->buildUI(doc, root, _scaleFactor);
}

}  // namespace tools::screensheet

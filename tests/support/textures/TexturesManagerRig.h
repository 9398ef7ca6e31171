#pragma once

#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/net/NetPump.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"
#include "support/net/TempDir.h"

#include <memory>
#include <string>
#include <vector>

namespace support::textures {

// Counts the outcomes a loading object reports.
struct Outcome {
    int complete = 0;
    int error = 0;

    explicit Outcome(platform::events::EventDispatcher& source)
    {
        source.addEventListener(platform::events::Event::COMPLETE, [this](platform::events::Event&) { ++complete; });
        source.addEventListener(platform::events::Event::ERROR, [this](platform::events::Event&) { ++error; });
    }
};

// A texture manager over real file and resource managers rooted in a temporary folder, its
// timers on a manual clock. ErrorLog reports are kept without their call stack.
class TexturesManagerRig {
public:
    using Resource = std::shared_ptr<::core::assets::resourceManager::IResource>;

    TexturesManagerRig()
    {
        platform::runtime::Scheduler::setCurrent(&scheduler);
        ::core::common::logger::ErrorLog::callback = [this](const std::string& text) {
            reports.push_back(text.substr(0, text.find('\n')));
        };
        files->initialize();
        files->setRootPath(dir.path());
        resources->initialize();
        manager->initialize(25, 256);
    }
    ~TexturesManagerRig()
    {
        manager->destroy();
        resources->destroy();
        ::core::common::logger::ErrorLog::callback = nullptr;
        platform::runtime::Scheduler::setCurrent(nullptr);
    }

    // Moves time and fires the timers due by then.
    void advance(int64_t ms)
    {
        clock.advance(ms);
        scheduler.fireDueTimers();
    }
    // Moves time by one creation period and lets file transfers arrive.
    void step()
    {
        platform::net::NetPump::pollAll(1);
        advance(25);
    }
    // Steps until the resource has finished; false when it never does.
    bool settle(const Resource& resource)
    {
        for (int pass = 0; pass < 2000 && !resource->isLoaded(); ++pass) step();
        return resource->isLoaded();
    }
    // Steps until no transfer or creation is left.
    void settleAll()
    {
        for (int pass = 0; pass < 200; ++pass) step();
    }

    platform::runtime::ManualClock clock{1000};
    platform::runtime::Scheduler scheduler{clock};
    support::net::TempDir dir;
    std::shared_ptr<::core::assets::fileManager::FileManager> files =
        std::make_shared<::core::assets::fileManager::FileManager>();
    std::shared_ptr<::core::assets::resourceManager::ResourceManager> resources =
        std::make_shared<::core::assets::resourceManager::ResourceManager>(files);
    std::shared_ptr<::core::assets::textureManager::TextureManager> manager =
        std::make_shared<::core::assets::textureManager::TextureManager>(resources, files);
    std::vector<std::string> reports;
};

}  // namespace support::textures

/*
 * A test decides when and how a load ends, instead of real input deciding it. The factory gives
 * each loader the same preset outcome and keeps it in `made`, so the test can let other code
 * request and start a loader, then take that same object and finish it with succeed() or fail().
 * With the LATER outcome a started load stays open until one of those two is called.
 */
#pragma once

#include "core/assets/resourceManager/factory/ILoaderFactory.h"
#include "core/assets/resourceManager/loader/Loader.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace support::assets {

// A loader the test finishes by hand, or that finishes inside load() when told to.
class FakeLoader : public ::core::assets::resourceManager::loader::Loader {
public:
    enum class Outcome { LATER, COMPLETE_AT_ONCE, ERROR_AT_ONCE };

    FakeLoader(std::string id, std::string path, std::vector<std::any> args, Outcome outcome, bool dropsStateOnDestroy)
        : Loader(nullptr, std::move(id), std::move(path)),
          args(std::move(args)),
          _outcome(outcome),
          _dropsState(dropsStateOnDestroy)
    {}

    void succeed() { loadComplete(); }
    void fail() { loadError("fake failure"); }

    int starts = 0;
    int destroys = 0;
    std::vector<std::any> args;

protected:
    void startLoading() override
    {
        // Counted before any report, so code that runs from inside loadComplete() or loadError()
        // already sees this start.
        ++starts;
        if (_outcome == Outcome::COMPLETE_AT_ONCE)
            loadComplete();
        else if (_outcome == Outcome::ERROR_AT_ONCE)
            loadError("fake failure");
    }
    bool release() override
    {
        ++destroys;
        return _dropsState;
    }

private:
    Outcome _outcome;
    bool _dropsState;
};

// Makes FakeLoaders and keeps them in creation order.
class FakeLoaderFactory : public ::core::assets::resourceManager::factory::ILoaderFactory {
public:
    explicit FakeLoaderFactory(FakeLoader::Outcome outcome = FakeLoader::Outcome::LATER,
                               bool dropsStateOnDestroy = false)
        : _outcome(outcome), _dropsState(dropsStateOnDestroy)
    {}

    std::shared_ptr<::core::assets::resourceManager::loader::ILoader>
    create(const std::string& id, const std::string& path, const std::vector<std::any>& args) override
    {
        // Shared ownership keeps the loader and its counters readable after the caller has dropped
        // its own pointer.
        made.push_back(std::make_shared<FakeLoader>(id, path, args, _outcome, _dropsState));
        return made.back();
    }

    int started() const
    {
        int count = 0;
        // Each comparison adds 0 or 1, so this counts loaders, not starts: starts of 0, 1 and 2
        // give 2.
        for (const auto& loader : made) count += loader->starts > 0;
        return count;
    }

    std::vector<std::shared_ptr<FakeLoader>> made;

private:
    FakeLoader::Outcome _outcome;
    bool _dropsState;
};

}  // namespace support::assets

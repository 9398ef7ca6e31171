#pragma once

#include "platform/events/Event.h"
#include "platform/net/UrlLoaderEvents.h"

#include <functional>
#include <memory>
#include <string>

namespace core::assets::resourceManager::loader {

// One load a loader waits for (a file, a file list, a resource): it listens for the load's
// "complete" and "error", and on either outcome stops listening and hands the object over once.
// The error handler gets the error's text.
template <typename Source>
class AwaitedLoad {
public:
    using OnComplete = std::function<void(std::shared_ptr<Source>)>;
    using OnError = std::function<void(std::shared_ptr<Source>, const std::string& text)>;

    AwaitedLoad() = default;
    AwaitedLoad(const AwaitedLoad&) = delete;
    AwaitedLoad& operator=(const AwaitedLoad&) = delete;
    ~AwaitedLoad() { release(); }

    bool waiting() const { return static_cast<bool>(_source); }

    // Lets go of any earlier load, listens to this one and starts it.
    void start(std::shared_ptr<Source> source, OnComplete onComplete, OnError onError)
    {
        release();
        _source = std::move(source);
        _onComplete = std::move(onComplete);
        _onError = std::move(onError);
        _source->addEventListener(platform::events::Event::COMPLETE, this, &AwaitedLoad::completed);
        _source->addEventListener(platform::events::Event::ERROR, this, &AwaitedLoad::failed);
        _source->load();
    }

    // Stops listening and gives the object back (null when none is awaited).
    std::shared_ptr<Source> release()
    {
        if (_source) {
            _source->removeEventListener(platform::events::Event::COMPLETE, this, &AwaitedLoad::completed);
            _source->removeEventListener(platform::events::Event::ERROR, this, &AwaitedLoad::failed);
        }
        return std::move(_source);
    }

private:
    void completed(platform::events::Event&)
    {
        auto source = release();
        if (source) _onComplete(std::move(source));
    }
    void failed(platform::events::Event& event)
    {
        auto source = release();
        if (source) _onError(std::move(source), platform::net::ErrorData::textOf(event));
    }

    std::shared_ptr<Source> _source;
    OnComplete _onComplete;
    OnError _onError;
};

}  // namespace core::assets::resourceManager::loader

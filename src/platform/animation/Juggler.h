#pragma once

#include "platform/animation/Animatable.h"
#include "platform/animation/DelayedCall.h"
#include "platform/animation/Tween.h"

#include <memory>
#include <vector>

namespace platform::animation {

// Advances the objects added to it, drops each once it is complete, and stops them by target.
// Objects added during an advance first move on the next one; removed ones are not advanced
// again and are released only after the advance, never under a running callback.
// A Juggler is itself Animatable, so one juggler can drive another.
class Juggler : public Animatable {
public:
    // The juggler the Runtime advances every frame by the clock's elapsed time.
    static Juggler& main();

    void add(std::shared_ptr<Animatable> object);  // adding one that is already there does nothing
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;
    void purge();  // removes everything

    // A null target matches nothing.
    void removeTweens(const void* target);
    bool containsTweens(const void* target) const;
    void removeDelayedCalls(const void* target);
    bool containsDelayedCalls(const void* target) const;

    // Shorthand for add(make_shared<DelayedCall>(...)).
    std::shared_ptr<DelayedCall> delayCall(DelayedCall::Callback callback, double delaySeconds,
                                           const void* target = nullptr);

    double elapsedTime() const { return _elapsedTime; }
    size_t size() const;

    void advanceTime(double seconds) override;

private:
    template <typename T>
    void removeOfTarget(const void* target);
    template <typename T>
    bool hasOfTarget(const void* target) const;
    void overwriteOlderTweens(const Tween& tween);
    void drop(std::shared_ptr<Animatable>& slot);  // leaves the slot null
    void settle();                                 // compacts and releases, unless advancing

    std::vector<std::shared_ptr<Animatable>> _objects;  // null where one was removed mid-advance
    std::vector<std::shared_ptr<Animatable>> _dropped;
    double _elapsedTime = 0;
    int _advancing = 0;
};

}  // namespace platform::animation

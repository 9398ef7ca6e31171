#pragma once

namespace platform::animation {

// Anything a Juggler drives. The juggler drops an object once it reports that it is complete.
class Animatable {
public:
    virtual ~Animatable() = default;

    virtual void advanceTime(double seconds) = 0;
    virtual bool isComplete() const { return false; }
    // What the object animates, for stopping all that belongs to one target; null when nothing.
    virtual const void* target() const { return nullptr; }
};

}  // namespace platform::animation

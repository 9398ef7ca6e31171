/*
 * Keeps a list of shared objects and passes each time step on to them in the order they were
 * added. Callbacks may add or remove objects while the list is being walked, so removal only
 * empties a slot and moves the object to _dropped. The slots are closed up and the objects
 * released in settle, which waits until the outermost advance has ended.
 */
#include "platform/animation/Juggler.h"

#include "platform/base/CallbackFence.h"

#include <algorithm>

namespace platform::animation {

Juggler& Juggler::main()
{
    static Juggler juggler;
    return juggler;
}

void Juggler::add(std::shared_ptr<Animatable> object)
{
    // Adding itself would make advanceTime recurse without end. An object removed during this
    // advance no longer counts as contained, so it can be added again and gets a new slot at the
    // end.
    if (object && object.get() != this && !contains(object.get())) _objects.push_back(std::move(object));
}

void Juggler::remove(const Animatable* object)
{
    for (auto& slot : _objects)
        if (slot && slot.get() == object) drop(slot);
    settle();
}

bool Juggler::contains(const Animatable* object) const
{
    return object && std::any_of(_objects.begin(), _objects.end(), [&](const auto& o) { return o.get() == object; });
}

void Juggler::purge()
{
    for (auto& slot : _objects)
        if (slot) drop(slot);
    settle();
}

void Juggler::drop(std::shared_ptr<Animatable>& slot)
{
    // The move leaves the slot null and the vector's length unchanged, so the indices of a running
    // advance stay valid.
    _dropped.push_back(std::move(slot));
}

void Juggler::settle()
{
    // A count rather than a flag, because a callback may advance this juggler again; only the
    // outermost advance settles.
    if (_advancing) return;
    std::erase(_objects, nullptr);
    // Released last: their destructors may call back into this juggler.
    auto dropped = std::move(_dropped);
    _dropped.clear();
}

template <typename T>
void Juggler::removeOfTarget(const void* target)
{
    if (!target) return;  // null is no one: it must not stop every untargeted call at once
    // The cast keeps apart tweens and delayed calls that share a target. A juggler added to this
    // one reports a null target, so its own objects are not reached.
    for (auto& slot : _objects)
        if (slot && slot->target() == target && dynamic_cast<T*>(slot.get())) drop(slot);
    settle();
}

template <typename T>
bool Juggler::hasOfTarget(const void* target) const
{
    return target && std::any_of(_objects.begin(), _objects.end(), [&](const auto& o) {
               return o && o->target() == target && dynamic_cast<const T*>(o.get());
           });
}

void Juggler::removeTweens(const void* target)
{
    removeOfTarget<Tween>(target);
}
bool Juggler::containsTweens(const void* target) const
{
    return hasOfTarget<Tween>(target);
}
void Juggler::removeDelayedCalls(const void* target)
{
    removeOfTarget<DelayedCall>(target);
}
bool Juggler::containsDelayedCalls(const void* target) const
{
    return hasOfTarget<DelayedCall>(target);
}

std::shared_ptr<DelayedCall> Juggler::delayCall(DelayedCall::Callback callback, double delaySeconds, const void* target)
{
    auto call = std::make_shared<DelayedCall>(std::move(callback), delaySeconds, target);
    add(call);
    return call;
}

size_t Juggler::size() const
{
    return static_cast<size_t>(
        std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return o != nullptr; }));
}

// Older means constructed earlier, whatever the order of adding. It does not settle, because it
// runs inside advanceTime, whose guard does so at the end.
void Juggler::overwriteOlderTweens(const Tween& tween)
{
    for (auto& slot : _objects)
        if (auto* other = dynamic_cast<Tween*>(slot.get());
            other && other != &tween && other->target() == tween.target() && other->serial() < tween.serial())
            drop(slot);
}

void Juggler::advanceTime(double seconds)
{
    _elapsedTime += seconds;
    // Counted out also when a callback throws (outside the pump nothing catches it): a count left
    // behind would keep every object dropped from then on from being released.
    struct Advancing {
        Juggler& juggler;
        explicit Advancing(Juggler& j) : juggler(j) { ++juggler._advancing; }
        ~Advancing()
        {
            --juggler._advancing;
            juggler.settle();
        }
    } advancing(*this);
    // Walked by index, since an add from a callback may reallocate the vector and invalidate
    // iterators.
    const size_t count = _objects.size();  // what is added now waits for the next advance
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Animatable> object = _objects[i];  // alive until its callbacks have returned
        if (!object) continue;
        base::CallbackFence::run([&] { object->advanceTime(seconds); });
        // takeStarted comes first so that its flag is cleared even for a tween that does not
        // overwrite.
        if (auto* tween = dynamic_cast<Tween*>(object.get()); tween && tween->takeStarted() && tween->overwrites())
            overwriteOlderTweens(*tween);
        // The callback may have removed the object already, so the slot is compared before it is
        // dropped.
        if (object->isComplete() && _objects[i] == object) drop(_objects[i]);
    }
}

}  // namespace platform::animation

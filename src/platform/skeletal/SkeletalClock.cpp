/*
 * Advances its skeletons by a common time step, holding them weakly so that the clock keeps none
 * alive between steps. A negative step makes the clock measure the time since its last advance;
 * expired entries are dropped on removal and on each advance.
 */
#include "platform/skeletal/SkeletalClock.h"

#include "platform/runtime/Scheduler.h"
#include "platform/skeletal/Skeleton.h"

#include <algorithm>

namespace platform::skeletal {

SkeletalClock& SkeletalClock::shared()
{
    static SkeletalClock clock;
    return clock;
}

size_t SkeletalClock::size() const
{
    return size_t(
        std::count_if(_skeletons.begin(), _skeletons.end(), [](const auto& weak) { return !weak.expired(); }));
}

void SkeletalClock::add(const std::shared_ptr<Skeleton>& skeleton)
{
    if (skeleton) _skeletons.push_back(skeleton);
}

void SkeletalClock::remove(const Skeleton* skeleton)
{
    std::erase_if(_skeletons, [skeleton](const auto& weak) {
        const auto held = weak.lock();
        return !held || held.get() == skeleton;
    });
}

void SkeletalClock::advanceTime(double seconds)
{
    const int64_t now = runtime::Scheduler::current().now();
    // An advance at 2000 followed by one at 2050 gives 0.05; the first one, or the first after
    // clear(), gives 0.
    if (seconds < 0) seconds = _lastAdvanceMs ? double(now - *_lastAdvanceMs) / 1000 : 0;
    _lastAdvanceMs = now;
    std::erase_if(_skeletons, [](const auto& weak) { return weak.expired(); });
    // A skeleton's listener may add or remove skeletons.
    const auto skeletons = _skeletons;
    // A skeleton removed during the loop still advances in this step if something else owns it; a
    // destroyed one is skipped.
    for (const auto& weak : skeletons)
        if (const auto skeleton = weak.lock()) skeleton->advanceTime(seconds);
}

void SkeletalClock::clear()
{
    _skeletons.clear();
    _lastAdvanceMs.reset();
}

}  // namespace platform::skeletal

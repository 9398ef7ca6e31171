#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::skeletal {

class Skeleton;

// Advances the skeletons added to it. It holds them weakly: a skeleton nobody shows any more
// drops out by itself.
class SkeletalClock {
public:
    // The clock the skeletal factory's users share.
    static SkeletalClock& shared();

    size_t size() const;
    void add(const std::shared_ptr<Skeleton>& skeleton);
    void remove(const Skeleton* skeleton);
    // By that many seconds; a negative value means the time since the previous advance, read
    // from the run's clock (none at the first).
    void advanceTime(double seconds);
    void clear();

private:
    std::vector<std::weak_ptr<Skeleton>> _skeletons;
    std::optional<int64_t> _lastAdvanceMs;
};

}  // namespace platform::skeletal

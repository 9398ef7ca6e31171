#pragma once

#include <stdexcept>

namespace trellan::analytics::sdk::impl::queue {

// The range error of every queue.
class QueueRange {
public:
    static constexpr const char* MESSAGE = "Index out of the range of queue";

    static void check(int index, int count)
    {
        if (index < 0 || index >= count) throw std::out_of_range(MESSAGE);
    }
};

}  // namespace trellan::analytics::sdk::impl::queue

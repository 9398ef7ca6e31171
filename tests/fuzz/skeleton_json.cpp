#include "platform/skeletal/SkeletalDataError.h"
#include "platform/skeletal/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

// Skeleton files of the skeletal runtime: any bytes give skeleton data or a clean refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    try {
        platform::skeletal::SkeletonData::parse(json);
    } catch (const platform::skeletal::SkeletalDataError&) {}
    return 0;
}

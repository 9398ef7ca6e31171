#include "platform/skeletal/SkeletalDataError.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>

// Skeleton files of the skeletal runtime: any bytes give skeleton data or a clean refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Read as the skeleton loader reads it.
    nlohmann::json json;
    try {
        json = platform::storage::BoundedJson::parse({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    try {
        platform::skeletal::SkeletonData::parse(json);
    } catch (const platform::skeletal::SkeletalDataError&) {}
    return 0;
}

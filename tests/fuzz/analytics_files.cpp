// The analytics client's files: an identity file must give a GUID or nothing, and an event file
// a message that writes and reads back to the same bytes, or nothing.
#include "trellan/analytics/sdk/impl/environment/IdentityFile.h"
#include "trellan/analytics/sdk/impl/filesystem/DeviceFileSystem.h"
#include "trellan/analytics/sdk/impl/filesystem/ObjectSerializer.h"
#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"
#include "trellan/analytics/sdk/utils/GuidText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Both parsers get the same bytes independently, so an input refused by one still tests the other.
// A refusal is a normal result; only a broken promise aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace trellan::analytics::sdk;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string error;
    if (const auto id = impl::environment::IdentityFile::parse(bytes, error)) {
        if (!utils::GuidText::isValid(*id)) std::abort();
        std::string again;
        // An optional is compared with a GUID here, so a second parse that gives nothing also
        // counts as different and aborts.
        if (impl::environment::IdentityFile::parse(impl::environment::IdentityFile::serialize(*id), again) != id)
            std::abort();
    }

    using impl::filesystem::DeviceFileSystem;
    using impl::filesystem::ObjectSerializer;
    using impl::model::EventMessageJson;
    if (const auto message = DeviceFileSystem::parseEvent(bytes, error)) {
        const std::string text = EventMessageJson::write(*message);
        const auto stored = ObjectSerializer::write(DeviceFileSystem::storedEvent(*message));
        const auto again = DeviceFileSystem::parseEvent(stored, error);
        if (!again) std::abort();
        // The second reading is compared with the third, not the first with the second. The first
        // write may therefore change the text, but from then on storing and reading must leave it
        // the same.
        const auto reread =
            DeviceFileSystem::parseEvent(ObjectSerializer::write(DeviceFileSystem::storedEvent(*again)), error);
        if (!reread || EventMessageJson::write(*reread) != EventMessageJson::write(*again)) std::abort();
        if (text.empty()) std::abort();
    }
    return 0;
}

// Locale files: any bytes must parse or be refused without harm, and every key read back.
#include "core/localization/LocalizationManager.h"
#include "platform/base/Trace.h"

#include <cstddef>
#include <cstdint>

// Bytes that are not well-formed XML end the run early, so the manager sees only parsed documents.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (platform::base::setTraceSink([](const std::string&) {}), true);
    (void)quiet;

    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    core::localization::LocalizationManager manager(nullptr, "base/", "en-GB");
    // The same document is added under both locales, so the second call meets keys already
    // present.
    manager.addXMLLanguageData(document, "en-GB");
    manager.addXMLLanguageData(document, "en-US");
    manager.setInitialized(true);
    manager.defineSubstitution("OPPONENT_NAME", "Bob");
    // Missing nodes give empty pugixml handles, so the loop simply does nothing.
    for (const auto& element : document.first_child().child("Texts").children())
        manager.getString(element.attribute("key").value(), "", true);
    return 0;
}

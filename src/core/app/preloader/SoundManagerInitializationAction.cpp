/*
 * Starts the sound manager from its XML settings and ends the action when that manager reports
 * INITIALIZED. A missing manager, a missing file or unparsable text fails the action within
 * execute; otherwise it stays open until onInitialized.
 */
#include "core/app/preloader/SoundManagerInitializationAction.h"

#include "core/IApplicationContext.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/common/logger/Logger.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "core/sounds/soundManager/SoundManagerEvent.h"

namespace core::app::preloader {

using common::logger::Logger;
using sounds::soundManager::SoundManagerEvent;

SoundManagerInitializationAction::SoundManagerInitializationAction() : BaseApplicationPreloaderAction(ID, WEIGHT) {}

SoundManagerInitializationAction::~SoundManagerInitializationAction()
{
    stopListening();
}

void SoundManagerInitializationAction::execute(std::shared_ptr<IApplicationContext> context)
{
    _sm = context->getRealization<sounds::soundManager::ISoundManager>();
    auto fm = context->getRealization<assets::fileManager::IFileManager>();
    if (!_sm || !fm) {
        handleExecutionFailed("no sound or file manager");
        return;
    }
    auto file = fm->getFile(FILE_SOUNDS_CONFIG);
    // The file must have been loaded beforehand, as nothing here loads it; an unloaded one counts
    // as missing.
    const std::string* text = file && file->isLoaded() ? file->contentAs<std::string>() : nullptr;
    if (!text) {
        handleExecutionFailed(FILE_SOUNDS_CONFIG + " is missing");
        return;
    }
    // Parsed into a member because the node passed on below points into this document, which must
    // outlast execute.
    if (const auto parsed = _settings.load_string(text->c_str()); !parsed) {
        handleExecutionFailed(FILE_SOUNDS_CONFIG + " is not XML: " + parsed.description());
        return;
    }
    // Attached before initialize, so that an event sent during that call is not missed.
    _sm->addEventListener(SoundManagerEvent::INITIALIZED, this, &SoundManagerInitializationAction::onInitialized);
    Logger::log("--- Preloader action execution. Sound Manager initialization started");
    _sm->initialize(_settings.document_element());
}

void SoundManagerInitializationAction::onInitialized(platform::events::Event&)
{
    Logger::log("--- Preloader action execution. Sound Manager initialization completed");
    // Needs _sm, so it comes before the reset.
    stopListening();
    _sm.reset();  // the context owns the actions' owner
    handleExecutionCompleted();
}

void SoundManagerInitializationAction::stopListening()
{
    if (_sm)
        _sm->removeEventListener(SoundManagerEvent::INITIALIZED, this,
                                 &SoundManagerInitializationAction::onInitialized);
}

}  // namespace core::app::preloader

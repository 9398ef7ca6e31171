/*
 * Checks the three loaded text files, builds the settings and the word dictionary from them, and
 * passes both on through the after-party parameters. execute does the checks and starts the parse;
 * onParsed ends the action when the dictionary reports that it is done. Each failing path reports
 * once and returns, so completion is reported only from onParsed.
 */
#include "app/ParseDictionaryAction.h"

#include "core/IApplicationContext.h"
#include "core/assets/fileManager/IFileManager.h"
#include "game/gameplay/intellect/WordsDictionary.h"
#include "setting/config/GameSettings.h"

#include <sstream>

namespace app {

using game::gameplay::intellect::IWordsDictionary;
using game::gameplay::intellect::WordsDictionary;

namespace {

// Gives a pointer to the file's own text, not a copy, and null when the file is absent or not
// loaded.
const std::string* textOf(const core::assets::fileManager::IFileManager& fm, const std::string& path)
{
    auto file = fm.getFile(path);
    return file && file->isLoaded() ? file->contentAs<std::string>() : nullptr;
}

// The first deal needs a two-letter word of the player's list; a line with "\r" is not one.
bool hasTwoLetterWord(const std::string& userWords)
{
    std::istringstream lines(userWords);
    // The cast to an unsigned byte matters: std::islower is undefined for a negative char, which a
    // non-ASCII byte can be. "at" passes, while "At" and "cat" do not.
    for (std::string line; std::getline(lines, line);)
        if (line.size() == 2 && std::islower(uint8_t(line[0])) && std::islower(uint8_t(line[1]))) return true;
    return false;
}

// One letter with a tree is enough: if only "q" has one, the loop stops there and returns true.
bool hasAnyTree(const IWordsDictionary& dictionary)
{
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (dictionary.getTreeByRootSymbol(std::string(1, letter))) return true;
    return false;
}

}  // namespace

ParseDictionaryAction::ParseDictionaryAction() : BaseApplicationPreloaderAction(ID, WEIGHT) {}

ParseDictionaryAction::~ParseDictionaryAction()
{
    // The dictionary is shared through the parameters and may outlive this action, so it must not
    // keep a listener bound to it.
    stopListening();
}

void ParseDictionaryAction::execute(std::shared_ptr<core::IApplicationContext> context)
{
    auto fm = context->getRealization<core::assets::fileManager::IFileManager>();
    if (!fm) {
        handleExecutionFailed("no file manager");
        return;
    }
    // All three files are checked before any is used, which is why the later calls can dereference
    // textOf without a test.
    for (const auto& path : {SETTINGS_FILE, USER_WORDS_FILE, OPPONENT_WORDS_FILE})
        if (!textOf(*fm, path)) {
            handleExecutionFailed(path + " is missing");
            return;
        }
    std::shared_ptr<setting::config::GameSettings> settings;
    // The settings constructor reports unusable text by throwing; the exception becomes a failure
    // report that names the file.
    try {
        settings = std::make_shared<setting::config::GameSettings>(*textOf(*fm, SETTINGS_FILE));
    } catch (const std::exception& e) {
        handleExecutionFailed(SETTINGS_FILE + ": " + e.what());
        return;
    }
    _afterPartyParams = std::make_shared<core::modules::ModuleParameters>();
    _afterPartyParams->set(AFTER_PARTY_GAME_SETTINGS_INSTANCE, settings);
    const std::string& userWords = *textOf(*fm, USER_WORDS_FILE);
    if (!hasTwoLetterWord(userWords)) {
        handleExecutionFailed(USER_WORDS_FILE + " has no two-letter word");
        return;
    }
    // The letter costs come from the settings, so those must be built first.
    _dictionary =
        std::make_shared<WordsDictionary>(userWords, *textOf(*fm, OPPONENT_WORDS_FILE), settings->bag().symbolsCost());
    // Listen before parsing, so that the event is caught even if it is sent before parse returns.
    _dictionary->addEventListener(WordsDictionary::EVENT_TYPE_PARSED, this, &ParseDictionaryAction::onParsed);
    _dictionary->parse();
}

void ParseDictionaryAction::stopListening()
{
    // The dictionary is null when execute failed early or never ran.
    if (_dictionary)
        _dictionary->removeEventListener(WordsDictionary::EVENT_TYPE_PARSED, this, &ParseDictionaryAction::onParsed);
}

void ParseDictionaryAction::onParsed(platform::events::Event&)
{
    stopListening();
    // This can only be tested after the parse, unlike the two-letter check on the raw text.
    if (!hasAnyTree(*_dictionary)) {
        handleExecutionFailed(OPPONENT_WORDS_FILE + " gives no word tree");
        return;
    }
    // Converted to the interface pointer, the type under which the header promises it to readers.
    _afterPartyParams->set(AFTER_PARTY_WORDS_DICTIONARY_INSTANCE, std::shared_ptr<IWordsDictionary>(_dictionary));
    handleExecutionCompleted();
}

}  // namespace app

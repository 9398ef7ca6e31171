#pragma once

#include "core/app/preloader/BaseApplicationPreloaderAction.h"

#include <memory>
#include <string>

namespace game::gameplay::intellect {
class WordsDictionary;
}  // namespace game::gameplay::intellect
namespace platform::events {
class Event;
}  // namespace platform::events

namespace app {

// Parses the settings and both word lists and leaves the settings
// (std::shared_ptr<setting::config::GameSettings>) and the dictionary
// (std::shared_ptr<game::gameplay::intellect::IWordsDictionary>) for the game. Fails, naming the
// file, when a file is missing, the settings are unusable, the player's list has no two-letter
// word or the opponent's list gives no letter tree.
class ParseDictionaryAction : public core::app::preloader::BaseApplicationPreloaderAction {
public:
    static inline const std::string ID = "ParseDictionaryAction";
    static constexpr double WEIGHT = 0.25;
    static inline const std::string AFTER_PARTY_GAME_SETTINGS_INSTANCE = "ParseDictionaryAction.game_settings_instance";
    static inline const std::string AFTER_PARTY_WORDS_DICTIONARY_INSTANCE =
        "ParseDictionaryAction.words_dictionary_instance";
    static inline const std::string SETTINGS_FILE = "assets/config/settings.txt";
    static inline const std::string USER_WORDS_FILE = "assets/config/user_words.txt";
    static inline const std::string OPPONENT_WORDS_FILE = "assets/config/opponent_words.txt";

    ParseDictionaryAction();
    ~ParseDictionaryAction() override;

    void execute(std::shared_ptr<core::IApplicationContext> context) override;

private:
    void onParsed(platform::events::Event& event);
    void stopListening();

    std::shared_ptr<game::gameplay::intellect::WordsDictionary> _dictionary;
};

}  // namespace app

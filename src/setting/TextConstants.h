/*
 * Gathers the localization keys as shared string constants, so callers name a constant instead of
 * repeating the text. Three static methods pick or build a key at run time: one chooses among the
 * game-end constants, the other two join a difficulty number to a private ending. The strings are
 * lookup keys and not display text, so changing one here needs the same change in the localization
 * data.
 */
#pragma once

#include <string>

namespace setting {

// The game's localization keys and the keys built from a difficulty or a game-end reason.
class TextConstants {
public:
    // Messages of the turn flow and the intro
    static inline const std::string INGAME_MSG_1 = "ingame_msg_1";
    static inline const std::string INGAME_MSG_2 = "ingame_msg_2";
    static inline const std::string INGAME_MSG_3 = "ingame_msg_3";
    static inline const std::string INGAME_MSG_4 = "ingame_msg_4";
    static inline const std::string INGAME_MSG_5 = "ingame_msg_5";
    static inline const std::string INGAME_MSG_6 = "ingame_msg_6";
    static inline const std::string INGAME_MSG_7 = "ingame_msg_7";
    static inline const std::string INGAME_MSG_8 = "ingame_msg_8";
    static inline const std::string DO_YOU_WANT_PLAY_RESTORED = "do_you_want_play_restored";
    static inline const std::string INTRO_DESCRIPTION = "intro_description";
    static inline const std::string INTRO_TITLE = "intro_title";
    static inline const std::string ARE_YOU_SURE_YOU_WANT_TO_QUIT = "are_you_sure_you_want_to_quit";

    // Labels of buttons and boards
    static inline const std::string EXCHANGE = "exchange";
    static inline const std::string SUBMIT = "submit";
    static inline const std::string PASS = "pass";
    static inline const std::string CANCEL = "cancel";
    // The same text as SoundConstants::SND_RECALL, but that one is a sound id; the two can change
    // independently.
    static inline const std::string RECALL = "recall";
    static inline const std::string WORD_LIST = "word_list";
    // A label key. GameSettings reads the strategy list "easy" through its own literal, so
    // renaming this key does not affect the settings file.
    static inline const std::string EASY = "easy";
    static inline const std::string MEDIUM = "medium";
    static inline const std::string HARD = "hard";
    static inline const std::string PLAY_SOLO = "play_solo";
    static inline const std::string CONTINUE = "continue";
    static inline const std::string OPTIONS = "options";
    static inline const std::string YES = "yes";
    static inline const std::string NO = "no";
    static inline const std::string OK = "ok";
    static inline const std::string MENU = "menu";
    static inline const std::string PLAY_AGAIN = "play_again";
    static inline const std::string YOUR_SCORE = "your_score";
    static inline const std::string USER_NAME = "user_name";

    // Help pages
    static inline const std::string HELP_TAP = "help_tap";
    static inline const std::string HELP_1_1 = "help_1_1";
    static inline const std::string HELP_1_2 = "help_1_2";
    static inline const std::string HELP_2_1 = "help_2_1";
    static inline const std::string HELP_2_2 = "help_2_2";
    static inline const std::string HELP_2_3 = "help_2_3";
    static inline const std::string HELP_2_4 = "help_2_4";
    // Groups 3 and 4 count from 0, while groups 1 and 2 count from 1; code that builds these keys
    // by number must allow for that.
    static inline const std::string HELP_3_0 = "help_3_0";
    static inline const std::string HELP_3_1 = "help_3_1";
    static inline const std::string HELP_3_2 = "help_3_2";
    static inline const std::string HELP_3_3 = "help_3_3";
    static inline const std::string HELP_4_0 = "help_4_0";
    static inline const std::string HELP_4_1 = "help_4_1";
    static inline const std::string HELP_4_2 = "help_4_2";
    static inline const std::string HELP_4_3 = "help_4_3";

    // Game-end texts
    static inline const std::string GAME_END_WIN_TEXT_OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES =
        "game_end_win_text_opponent_turned_after_user_has_no_tiles";
    // Chosen for reason 3 with win set.
    static inline const std::string GAME_END_WIN_TEXT_USER_TURNED_AFTER_OPPONENT_HAS_NO_TILES =
        "game_end_win_text_user_turned_after_opponent_has_no_tiles";
    // Shared by reasons 1 and 4 when win is set.
    static inline const std::string GAME_END_WIN_TEXT_PASSED = "game_end_win_text_passed";
    // Chosen for reason 6 when win is false.
    static inline const std::string GAME_END_LOSE_TEXT_OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES =
        "game_end_lose_text_opponent_turned_after_user_has_no_tiles";
    // The losing counterpart for reason 3.
    static inline const std::string GAME_END_LOSE_TEXT_USER_TURNED_AFTER_OPPONENT_HAS_NO_TILES =
        "game_end_lose_text_user_turned_after_opponent_has_no_tiles";
    // Shared by reasons 1 and 4 when win is false.
    static inline const std::string GAME_END_LOSE_TEXT_PASSED = "game_end_lose_text_passed";
    // Chosen for reason 0 whatever win says, so it has no win and lose pair.
    static inline const std::string GAME_END_SOLO_MODE_TEXT = "game_end_solo_mode_text";

    // Never asked for by this game
    static inline const std::string WEB_WORD_LIST_DESCRIPTION = "web_word_list_description";
    static inline const std::string WEB_WORD_LIST_YOUR = "web_word_list_your";
    static inline const std::string WEB_WORD_LIST_CLOSE = "web_word_list_close";
    // The key's text is not the constant's name in lower case, so a search for one does not find
    // the other.
    static inline const std::string WEB_LOADING = "web_quit_loading";

    // The end screen's text for a reason of the turn flow; "" for a reason without one.
    static std::string getGameEndTextKeyByGameEndType(int gameEndType, bool win);
    // Joins the number and the ending without a separator or range check: 1 gives
    // "1opponent_score", and 0 gives "0opponent_score" although practice has no opponent.
    static std::string getOpponentScoreStringKeyByDifficulty(int difficulty);
    // Works the same way with the name ending: 3 gives "3opponent_name".
    static std::string getOpponentNameKeyByDifficulty(int difficulty);

private:
    // Placed after the number despite its name. Private because it is no complete key by itself.
    static inline const std::string OPPONENT_SCORE_PREFIX = "opponent_score";
    // The ending of the name keys, also placed after the number.
    static inline const std::string OPPONENT_SCORE_NAME = "opponent_name";
};

}  // namespace setting

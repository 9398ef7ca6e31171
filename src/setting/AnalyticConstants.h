/*
 * Gathers the page names in one place, so that code reporting a page view uses a constant instead
 * of retyping the text. Being inline, they need no source file to define them.
 */
#pragma once

#include <string>

namespace setting {

// Page names of the analytics page views.
class AnalyticConstants {
public:
    static inline const std::string OPTIONS_PAGE = "OptionsPage";
    static inline const std::string WORD_LIST_PAGE = "WordListPage";
    static inline const std::string HELP_PAGE = "HelpPage";
    static inline const std::string INTRO_SELECT_DIFFICULTY_PAGE = "IntroSelectDifficultyPage";
    static inline const std::string INTRO_CONTINUE_PREV_SESSION_PAGE = "IntroContinuePrevSessionPage";
    static inline const std::string GAME_END_PAGE = "GameEndPage";
    static inline const std::string ARE_YOU_SURE_QUIT_PAGE = "AreYouSureQuitPage";
};

}  // namespace setting

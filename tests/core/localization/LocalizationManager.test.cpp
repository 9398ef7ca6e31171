/*
 * Tests text lookup by key and locale, with fallback to English, line breaks, substitutions and
 * log lines, and the rules for locale names. The fixture registers an English and a French
 * document and makes French the current locale; lookups work only once the manager is marked as
 * initialized. Trace lines are collected by an object that must exist before the calls it should
 * see. The last tests load the game's own English file and check it against the keys and texts
 * expected.
 */
#include "core/localization/LocalizationError.h"
#include "core/localization/LocalizationManager.h"
#include "support/storage/TraceLines.h"

#include <gtest/gtest.h>

using core::localization::LocalizationError;
using core::localization::LocalizationManager;
using tests::storage::TraceLines;

namespace {

pugi::xml_document parse(const std::string& xml)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    return document;
}

pugi::xml_document shippedFile()
{
    pugi::xml_document document;
    const std::string path = std::string(TAVVIX_SOURCE_DIR) + "/assetsPlatformSpecific/data/locale/en-US/localization.xml";
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    return document;
}

const char* const FRENCH = R"(<Localization><Texts>
    <text key="ok">D'accord</text>
    <text key="empty"></text>
    <text key="pass">Passer</text>
    <text key="pass">Je passe</text>
    <entry key="other_name">Compte aussi</entry>
    <text>sans clé</text>
</Texts></Localization>)";

class LocalizationManagerTest : public ::testing::Test {
protected:
    LocalizationManagerTest()
    {
        // In a raw string \n stays two characters, a backslash and an n, so the manager and not
        // the compiler has to turn it into a line break.
        manager.addXMLLanguageData(parse(R"(<Localization><Texts>
            <text key="ok">Ok</text>
            <text key="empty"></text>
            <text key="only_english">Only English</text>
            <text key="two">a\n\nb\\n</text>
        </Texts></Localization>)"), "en-US");
        manager.addXMLLanguageData(parse(FRENCH), "fr-FR");
        manager.setInitialized(true);
    }

    // Declared before the manager, so it also collects what is logged while the texts are
    // registered; the first test expects that to be nothing.
    TraceLines          log;
    LocalizationManager manager{nullptr, "assetsPlatformSpecific/", "fr-FR"};
};

// Every key the game asks for, by the screens and the turn flow.
const char* const KEYS_ASKED_FOR[] = {
    "ingame_msg_1", "ingame_msg_2", "ingame_msg_3", "ingame_msg_4", "ingame_msg_5", "ingame_msg_6", "ingame_msg_7",
    "do_you_want_play_restored", "intro_description", "are_you_sure_you_want_to_quit",
    "exchange", "submit", "pass", "cancel", "recall", "word_list", "easy", "medium", "hard", "play_solo",
    "continue", "options", "yes", "no", "ok", "play_again", "your_score", "user_name",
    "help_tap", "help_1_1", "help_1_2", "help_2_1", "help_2_2", "help_2_3", "help_2_4",
    "help_3_1", "help_3_2", "help_3_3", "help_4_1", "help_4_2", "help_4_3",
    "game_end_win_text_opponent_turned_after_user_has_no_tiles", "game_end_win_text_user_turned_after_opponent_has_no_tiles",
    "game_end_win_text_passed", "game_end_lose_text_opponent_turned_after_user_has_no_tiles",
    "game_end_lose_text_user_turned_after_opponent_has_no_tiles", "game_end_lose_text_passed", "game_end_solo_mode_text",
    "1opponent_name", "2opponent_name", "3opponent_name", "1opponent_score", "2opponent_score", "3opponent_score",
};

}  // namespace

TEST_F(LocalizationManagerTest, ServesTheCurrentLocaleAndTheLaterOfTwoTexts)
{
    EXPECT_EQ(manager.getString("ok"), "D'accord");
    EXPECT_EQ(manager.getString("ok", "en-US"), "Ok");
    // The later pass replaces the earlier one, and an element not named text counts too as long as
    // it has a key.
    EXPECT_EQ(manager.getString("pass"), "Je passe");
    EXPECT_EQ(manager.getString("other_name"), "Compte aussi");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalizationManagerTest, AMissingOrEmptyTextFallsBackToEnglishWithALogLine)
{
    EXPECT_EQ(manager.getString("only_english"), "Only English");
    EXPECT_TRUE(log.contains("4: Log :  localization,Cannot find data for language,fr-FR,with string id,only_english"));
    // An empty text counts as missing, so the search goes on to English; that text is empty too,
    // and the result is nullopt rather than an empty string.
    EXPECT_EQ(manager.getString("empty"), std::nullopt);  // empty in both
    EXPECT_EQ(manager.getString("empty", "en-US"), std::nullopt);
}

TEST_F(LocalizationManagerTest, AnUnknownKeyIsNothingAndOnlyANamedOneIsLogged)
{
    EXPECT_EQ(manager.getString("nope"), std::nullopt);
    EXPECT_TRUE(log.contains("localization,Cannot find string id,nope"));
    log.lines.clear();
    EXPECT_EQ(manager.getString(""), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalizationManagerTest, EveryBackslashNPairIsALineBreak)
{
    // Pairs are replaced from left to right without treating a double backslash as an escape:
    // backslash, backslash, n gives a backslash and a line break. A backslash before t or at the
    // end stays.
    EXPECT_EQ(manager.getString("two"), "a\n\nb\\\n");
    EXPECT_EQ(LocalizationManager::unescapeLineBreaks("\\\\n\\t\\"), "\\\n\\t\\");
}

TEST_F(LocalizationManagerTest, SubstitutesOnlyWhenAsked)
{
    manager.addXMLLanguageData(parse(R"(<Localization><Texts>
        <text key="ingame_msg_7">%OPPONENT_NAME% is thinking...</text>
        <text key="twice">%A% and %A%, %UNDEFINED% and $1</text>
    </Texts></Localization>)"), "en-US");
    manager.defineSubstitution("OPPONENT_NAME", "Lilly");
    // In regex replacement syntax $& stands for the match; the expected result shows that values
    // are inserted literally. An undefined name keeps its percent signs.
    manager.defineSubstitution("A", "$&");
    // The empty locale argument means the current one, French, which lacks this key, so the
    // English text is used.
    EXPECT_EQ(manager.getString("ingame_msg_7", "", true), "Lilly is thinking...");
    EXPECT_EQ(manager.getString("ingame_msg_7"), "%OPPONENT_NAME% is thinking...");
    EXPECT_EQ(manager.getString("twice", "", true), "$& and $&, %UNDEFINED% and $1");
    EXPECT_THROW(manager.defineSubstitution("two words", "x"), LocalizationError);
}

TEST(LocalizationManager, RefusesLookupsBeforeItsTextsAreLoaded)
{
    LocalizationManager manager(nullptr, "base");
    try {
        manager.getString("ok");
        FAIL();
    } catch (const LocalizationError& error) {
        EXPECT_EQ(error.message(), "Localization module is not initialized");
    }
}

TEST(LocalizationManager, OnlyLettersDashLettersIsALocale)
{
    // Only the shape counts, not whether the region exists, so en-EN passes.
    for (const std::string good : {"en-US", "en-EN", "fr-FR", "zh-Hans"})
        EXPECT_TRUE(LocalizationManager::isLocale(good)) << good;
    EXPECT_FALSE(LocalizationManager::isLocale(""));
    // Each of these breaks the pattern of letters, dash, letters over the whole string, down to
    // the trailing blank in the last one.
    for (const std::string bad : {"en", "en-", "-US", "en-US-x", "en_US", "../../etc-passwd", "en-U/S", "e1-US", "en-US "}) {
        EXPECT_FALSE(LocalizationManager::isLocale(bad)) << bad;
        EXPECT_THROW(LocalizationManager(nullptr, "base", bad), LocalizationError) << bad;
    }
    LocalizationManager manager(nullptr, "base");
    EXPECT_EQ(manager.currentLanguage(), "en-US");
    EXPECT_THROW(manager.addXMLLanguageData(pugi::xml_document(), "english"), LocalizationError);
    EXPECT_THROW(manager.setCurrentLanguage("en"), LocalizationError);
}

TEST(LocalizationManager, SettingTheLanguageKeepsToRegisteredLocales)
{
    // The constructor registers fr-CA without any texts, ahead of fr-FR. That is why fr-BE below
    // ends at fr-CA, while de-DE, having no region registered, goes to en-US.
    LocalizationManager manager(nullptr, "base", "fr-CA");
    manager.addXMLLanguageData(pugi::xml_document(), "fr-FR");
    manager.setCurrentLanguage("fr-FR");
    EXPECT_EQ(manager.currentLanguage(), "fr-FR");
    manager.setCurrentLanguage("fr-BE");  // unknown region: the first registered one
    EXPECT_EQ(manager.currentLanguage(), "fr-CA");
    manager.setCurrentLanguage("de-DE");  // unknown language
    EXPECT_EQ(manager.currentLanguage(), "en-US");
    manager.setCurrentLanguage("en-GB");
    EXPECT_EQ(manager.currentLanguage(), "en-US");
}

TEST(LocalizationManager, TheShippedFileHoldsEveryKeyTheGameAsksFor)
{
    LocalizationManager manager(nullptr, "assetsPlatformSpecific");
    manager.addXMLLanguageData(shippedFile(), "en-US");
    manager.setInitialized(true);
    // Created after the texts are registered, so it sees just the lookups; an empty log at the end
    // means no key was missing.
    TraceLines log;
    for (const char* key : KEYS_ASKED_FOR) {
        auto text = manager.getString(key);
        ASSERT_TRUE(text) << key;
        EXPECT_FALSE(text->empty()) << key;
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST(LocalizationManager, TheShippedTextsReadAsTheGameShowsThem)
{
    LocalizationManager manager(nullptr, "assetsPlatformSpecific");
    manager.addXMLLanguageData(shippedFile(), "en-US");
    manager.setInitialized(true);
    EXPECT_EQ(manager.getString("ingame_msg_3"), "You need to place a word in the middle of the board. ");
    EXPECT_EQ(manager.getString("web_word_list_description"),
              "?\n You can use keyboard to type.\n\nBackspace will erase last letter");
    EXPECT_EQ(manager.getString("ingame_msg_are_you_sure"), "Welcome to Tavvix!\n Select difficulty!");
    EXPECT_EQ(manager.getString("game_end_solo_mode_text"), "You're out of tiles.");
    manager.defineSubstitution("OPPONENT_NAME", *manager.getString("3opponent_name"));
    EXPECT_EQ(manager.getString("ingame_msg_7", "", true), "Dr.Lee is thinking...");

    size_t texts = 0;
    // The document needs a name: the nodes walked by the loop belong to it, and a temporary could
    // be gone before the first step.
    const pugi::xml_document file = shippedFile();
    for (const auto& element : file.child("Localization").child("Texts").children("text")) {
        ++texts;
        EXPECT_TRUE(manager.getString(element.attribute("key").value())) << element.attribute("key").value();
    }
    // Counts elements, not distinct keys; a text added to or taken out of the file needs a new
    // number here.
    EXPECT_EQ(texts, 68u);
}

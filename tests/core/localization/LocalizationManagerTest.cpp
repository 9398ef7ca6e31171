/*
 * Exercises the text table of the localization manager: lookup by key and locale, fallback to
 * English, line-break unescaping, tag substitution and the choice of the current language. The
 * fixture feeds two small in-memory documents to one manager and then marks it initialized,
 * because lookups throw until that is done. A trace collector stands beside the manager, so tests
 * can tell a silent result from one that leaves a log line. The last tests load the real en-US
 * file from the source tree and check it against the keys gathered from the text constants.
 */
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizationError.h"
#include "setting/TextConstants.h"
#include "support/base/TraceLines.h"

#include <gtest/gtest.h>

#include <vector>

using core::localization::LocalizationError;
using core::localization::LocalizationManager;
using support::base::TraceLines;

namespace {

// A document that fails to parse only records a failure here; the test carries on with whatever
// was read. The document is returned by move, since pugixml documents cannot be copied.
pugi::xml_document parse(const std::string& xml)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    return document;
}

// The path is built from the source root macro, so the test finds the file from whatever working
// directory it runs in. On failure the path is printed with the message.
pugi::xml_document shippedFile()
{
    pugi::xml_document document;
    const std::string path =
        std::string(TAVVIX_SOURCE_DIR) + "/assetsPlatformSpecific/data/locale/en-US/localization.xml";
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    return document;
}

// The entries cover odd input: "pass" occurs twice, "other_name" sits in an element that is not
// called text, and the last text has no key at all. "empty" has no content here or in the English
// document.
const char* const FRENCH = R"(<Localization><Texts>
    <text key="ok">D'accord</text>
    <text key="empty"></text>
    <text key="pass">Passer</text>
    <text key="pass">Je passe</text>
    <entry key="other_name">Compte aussi</entry>
    <text>sans clé</text>
</Texts></Localization>)";

// French is the current locale and English the one fallen back to, so a key held only in English
// takes the fallback path.
class LocalizationManagerTest : public ::testing::Test {
protected:
    LocalizationManagerTest()
    {
        // This is a raw string, so its backslashes reach the manager as typed: "two" holds a,
        // backslash, n, backslash, n, b, backslash, backslash, n.
        manager.addXMLLanguageData(parse(R"(<Localization><Texts>
            <text key="ok">Ok</text>
            <text key="empty"></text>
            <text key="only_english">Only English</text>
            <text key="two">a\n\nb\\n</text>
        </Texts></Localization>)"),
                                   "en-US");
        manager.addXMLLanguageData(parse(FRENCH), "fr-FR");
        // Comes after both documents are added; without it each getString call in these tests
        // would throw.
        manager.setInitialized(true);
    }

    // Declared before the manager, so it is already there while the manager is built and filled.
    // Tests that expect no lines therefore also show that loading the two documents logs nothing.
    TraceLines log;
    LocalizationManager manager{nullptr, "assetsPlatformSpecific/", "fr-FR"};
};

// Every key the code names, and those it builds from game-end reasons and difficulties.
std::vector<std::string> keysTheGameAsksFor()
{
    using setting::TextConstants;
    std::vector<std::string> keys = {
        TextConstants::INGAME_MSG_1,
        TextConstants::INGAME_MSG_2,
        TextConstants::INGAME_MSG_3,
        TextConstants::INGAME_MSG_4,
        TextConstants::INGAME_MSG_5,
        TextConstants::INGAME_MSG_6,
        TextConstants::INGAME_MSG_7,
        TextConstants::INGAME_MSG_8,
        TextConstants::DO_YOU_WANT_PLAY_RESTORED,
        TextConstants::INTRO_DESCRIPTION,
        TextConstants::INTRO_TITLE,
        TextConstants::ARE_YOU_SURE_YOU_WANT_TO_QUIT,
        TextConstants::EXCHANGE,
        TextConstants::SUBMIT,
        TextConstants::PASS,
        TextConstants::CANCEL,
        TextConstants::RECALL,
        TextConstants::WORD_LIST,
        TextConstants::EASY,
        TextConstants::MEDIUM,
        TextConstants::HARD,
        TextConstants::PLAY_SOLO,
        TextConstants::CONTINUE,
        TextConstants::OPTIONS,
        TextConstants::YES,
        TextConstants::NO,
        TextConstants::OK,
        TextConstants::MENU,
        TextConstants::PLAY_AGAIN,
        TextConstants::YOUR_SCORE,
        TextConstants::USER_NAME,
        TextConstants::HELP_TAP,
        TextConstants::HELP_1_1,
        TextConstants::HELP_1_2,
        TextConstants::HELP_2_1,
        TextConstants::HELP_2_2,
        TextConstants::HELP_2_3,
        TextConstants::HELP_2_4,
        TextConstants::HELP_3_0,
        TextConstants::HELP_3_1,
        TextConstants::HELP_3_2,
        TextConstants::HELP_3_3,
        TextConstants::HELP_4_0,
        TextConstants::HELP_4_1,
        TextConstants::HELP_4_2,
        TextConstants::HELP_4_3,
        TextConstants::WEB_WORD_LIST_DESCRIPTION,
        TextConstants::WEB_WORD_LIST_YOUR,
        TextConstants::WEB_WORD_LIST_CLOSE,
    };
    // Five reasons, each won and lost, add ten keys to the 49 above; the difficulties below add
    // six more, which makes 65. A new reason or difficulty has to be added to these loops for its
    // text to be checked.
    for (int reason : {0, 1, 3, 4, 6})
        for (bool win : {true, false}) keys.push_back(TextConstants::getGameEndTextKeyByGameEndType(reason, win));
    for (int difficulty : {1, 2, 3}) {
        keys.push_back(TextConstants::getOpponentNameKeyByDifficulty(difficulty));
        keys.push_back(TextConstants::getOpponentScoreStringKeyByDifficulty(difficulty));
    }
    return keys;
}

}  // namespace

TEST_F(LocalizationManagerTest, ServesTheCurrentLocaleAndTheLaterOfTwoTexts)
{
    EXPECT_EQ(manager.getString("ok"), "D'accord");
    EXPECT_EQ(manager.getString("ok", "en-US"), "Ok");
    // Of the two "pass" entries the later one in the document wins.
    EXPECT_EQ(manager.getString("pass"), "Je passe");
    // The element name does not matter for a lookup, only the key attribute does.
    EXPECT_EQ(manager.getString("other_name"), "Compte aussi");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalizationManagerTest, AMissingOrEmptyTextFallsBackToEnglishWithALogLine)
{
    // The key is absent in French, so the English text is served and the log names the locale that
    // lacked it.
    EXPECT_EQ(manager.getString("only_english"), "Only English");
    EXPECT_TRUE(log.contains("4: Log :  localization,Cannot find data for language,fr-FR,with string id,only_english"));
    EXPECT_EQ(manager.getString("empty"), std::nullopt);  // empty in both
    EXPECT_EQ(manager.getString("empty", "en-US"), std::nullopt);
}

TEST_F(LocalizationManagerTest, AnUnknownKeyIsNothingAndOnlyANamedOneIsLogged)
{
    EXPECT_EQ(manager.getString("nope"), std::nullopt);
    EXPECT_TRUE(log.contains("localization,Cannot find string id,nope"));
    // Cleared so that the check below sees only what the empty key causes.
    log.lines.clear();
    EXPECT_EQ(manager.getString(""), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalizationManagerTest, EveryBackslashNPairIsALineBreak)
{
    // The text exists only in English, so it arrives through the fallback. The two pairs after a
    // become two line breaks. After b come two backslashes and n: the first backslash stays and
    // the second joins the n, giving b, a backslash and a line break. A backslash therefore does
    // not protect the pair behind it.
    EXPECT_EQ(manager.getString("two"), "a\n\nb\\\n");
    // Only backslash with n is converted. The backslash with t and the lone backslash at the end
    // come out as they went in.
    EXPECT_EQ(LocalizationManager::unescapeLineBreaks("\\\\n\\t\\"), "\\\n\\t\\");
}

TEST_F(LocalizationManagerTest, SubstitutesOnlyWhenAsked)
{
    // A second English document is added after initialization, and its texts can be looked up at
    // once.
    manager.addXMLLanguageData(parse(R"(<Localization><Texts>
        <text key="ingame_msg_7">%OPPONENT_NAME% is thinking...</text>
        <text key="twice">%A% and %A%, %UNDEFINED% and $1</text>
    </Texts></Localization>)"),
                               "en-US");
    manager.defineSubstitution("OPPONENT_NAME", "Lilly");
    // In regular expression replacement formats "$&" means the whole match. Using it as the value
    // shows that replacements are inserted as plain characters.
    manager.defineSubstitution("A", "$&");
    EXPECT_EQ(manager.getString("ingame_msg_7", "", true), "Lilly is thinking...");
    EXPECT_EQ(manager.getString("ingame_msg_7"), "%OPPONENT_NAME% is thinking...");
    // Both %A% tags are replaced, the tag without a definition keeps its percent signs, and "$1"
    // in the text itself is left alone.
    EXPECT_EQ(manager.getString("twice", "", true), "$& and $&, %UNDEFINED% and $1");
    EXPECT_THROW(manager.defineSubstitution("two words", "x"), LocalizationError);
}

TEST(LocalizationManager, RefusesLookupsBeforeItsTextsAreLoaded)
{
    LocalizationManager manager(nullptr, "base");
    // The message is checked as well as the type, which EXPECT_THROW alone cannot do; FAIL covers
    // the case where nothing is thrown.
    try {
        manager.getString("ok");
        FAIL();
    } catch (const LocalizationError& error) {
        EXPECT_EQ(error.message(), "Localization module is not initialized");
    }
}

TEST(LocalizationManager, OnlyLettersDashLettersIsALocale)
{
    // "zh-Hans" shows that the part after the dash may be longer than two letters.
    for (const std::string good : {"en-US", "en-EN", "fr-FR", "zh-Hans"})
        EXPECT_TRUE(LocalizationManager::isLocale(good)) << good;
    EXPECT_FALSE(LocalizationManager::isLocale(""));
    // Each value breaks the pattern in its own way: a missing part, a third part, a wrong
    // separator, path characters, a digit or a trailing space. The whole string has to match, not
    // just its beginning.
    for (const std::string bad :
         {"en", "en-", "-US", "en-US-x", "en_US", "../../etc-passwd", "en-U/S", "e1-US", "en-US "}) {
        EXPECT_FALSE(LocalizationManager::isLocale(bad)) << bad;
        // The constructor applies the same check, so a manager cannot be created with such a
        // locale.
        EXPECT_THROW(LocalizationManager(nullptr, "base", bad), LocalizationError) << bad;
    }
    LocalizationManager manager(nullptr, "base");
    EXPECT_EQ(manager.currentLanguage(), "en-US");
    // An empty document is accepted under a proper locale, as the next test shows, so it is the
    // name that causes this throw.
    EXPECT_THROW(manager.addXMLLanguageData(pugi::xml_document(), "english"), LocalizationError);
    EXPECT_THROW(manager.setCurrentLanguage("en"), LocalizationError);
}

TEST(LocalizationManager, SettingTheLanguageKeepsToRegisteredLocales)
{
    // The locale given to the constructor counts as registered even though no texts are added for
    // it. That makes fr-CA the first French locale and fr-FR the second, which decides where fr-BE
    // ends up below.
    LocalizationManager manager(nullptr, "base", "fr-CA");
    manager.addXMLLanguageData(pugi::xml_document(), "fr-FR");
    manager.setCurrentLanguage("fr-FR");
    EXPECT_EQ(manager.currentLanguage(), "fr-FR");
    manager.setCurrentLanguage("fr-BE");  // unknown region: the first registered one
    EXPECT_EQ(manager.currentLanguage(), "fr-CA");
    manager.setCurrentLanguage("de-DE");  // unknown language
    EXPECT_EQ(manager.currentLanguage(), "en-US");
    // en-GB is not registered either and resolves to en-US, the same locale that an unknown
    // language gets.
    manager.setCurrentLanguage("en-GB");
    EXPECT_EQ(manager.currentLanguage(), "en-US");
}

TEST(LocalizationManager, TheShippedFileHoldsEveryKeyTheGameAsksFor)
{
    LocalizationManager manager(nullptr, "assetsPlatformSpecific");
    manager.addXMLLanguageData(shippedFile(), "en-US");
    manager.setInitialized(true);
    // Created after loading, so the final check covers the lookups alone: no key may be missing or
    // need a fallback.
    TraceLines log;
    for (const std::string& key : keysTheGameAsksFor()) {
        auto text = manager.getString(key);
        // Fatal, because the next line dereferences the optional; the test stops at the first key
        // without a text.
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
    // The looked-up name is dereferenced without a check, so "3opponent_name" must be present. Its
    // value, Dr.Lee, then fills the tag in the line below.
    manager.defineSubstitution("OPPONENT_NAME", *manager.getString("3opponent_name"));
    EXPECT_EQ(manager.getString("ingame_msg_7", "", true), "Dr.Lee is thinking...");

    size_t texts = 0;
    // Kept in a named variable because the nodes walked below are only handles into the document
    // and would dangle if it were a temporary.
    const pugi::xml_document file = shippedFile();
    for (const auto& element : file.child("Localization").child("Texts").children("text")) {
        ++texts;
        // Since an empty text counts as missing, this also proves that no entry in the file is
        // blank.
        EXPECT_TRUE(manager.getString(element.attribute("key").value())) << element.attribute("key").value();
    }
    // The exact count has to be changed together with the file whenever a text is added or
    // removed.
    EXPECT_EQ(texts, 68u);
}

/*
 * Checks the replacement of tags between separators, percent signs by default, in a piece of text.
 * Definitions are kept in the manager and applied by process; the separator can be changed between
 * calls without defining the tags again.
 */
#include "core/localization/SubstitutionManager.h"
#include "core/localization/LocalizationError.h"

#include <gtest/gtest.h>

using core::localization::LocalizationError;
using core::localization::SubstitutionManager;

TEST(SubstitutionManager, ReplacesDefinedTagsAndKeepsOthersAsWritten)
{
    SubstitutionManager substitutions;
    substitutions.defineSubstitution("OPPONENT_NAME", "Lilly");
    substitutions.defineSubstitution("N2", "two");
    // In "%UNKNOWN%OPPONENT_NAME%" the unknown tag uses up the middle percent sign, so the rest
    // has no opening one and stays. "%N2%%OPPONENT_NAME%" has two signs in the middle, so both
    // tags are replaced. A space inside a tag prevents a match.
    const std::pair<std::string, std::string> cases[] = {
        {"%OPPONENT_NAME% is thinking...", "Lilly is thinking..."},
        {"%OPPONENT_NAME% and %OPPONENT_NAME%", "Lilly and Lilly"},
        {"%UNKNOWN% is thinking", "%UNKNOWN% is thinking"},
        {"%UNKNOWN%OPPONENT_NAME%", "%UNKNOWN%OPPONENT_NAME%"},
        {"%N2%%OPPONENT_NAME%", "twoLilly"},
        {"100% sure, % %OPPONENT NAME%", "100% sure, % %OPPONENT NAME%"},
        {"%%", "%%"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(substitutions.process(text), expected) << text;
}

TEST(SubstitutionManager, ReplacementsGoInLiterally)
{
    SubstitutionManager substitutions;
    substitutions.defineSubstitution("A", "$1 costs $& and \\0");
    // The value looks like a tag itself, but replaced text is not scanned again, so %B% yields
    // %A%.
    substitutions.defineSubstitution("B", "%A%");
    EXPECT_EQ(substitutions.process("%A%!"), "$1 costs $& and \\0!");
    EXPECT_EQ(substitutions.process("%B% %A%"), "%A% $1 costs $& and \\0");
}

TEST(SubstitutionManager, ALaterDefinitionReplacesTheEarlierOne)
{
    SubstitutionManager substitutions;
    substitutions.defineSubstitution("NAME", "Bob");
    substitutions.defineSubstitution("NAME", "Dr.Lee");
    EXPECT_EQ(substitutions.process("%NAME%"), "Dr.Lee");
    // Forgets the definitions, yet process can still be called and leaves the tag as written.
    substitutions.destroy();
    EXPECT_EQ(substitutions.process("%NAME%"), "%NAME%");
}

TEST(SubstitutionManager, RefusesTagsThatAreNotOneWord)
{
    SubstitutionManager substitutions;
    // The last value shows that even a trailing line break is refused.
    for (const std::string tag : {"", "TWO WORDS", "%NAME%", "a-b", "name\n"}) {
        try {
            substitutions.defineSubstitution(tag, "x");
            ADD_FAILURE() << tag;
        } catch (const LocalizationError& error) {
            EXPECT_EQ(error.message(), "SubstitutionManager: bad tag value: " + tag);
        }
    }
}

TEST(SubstitutionManager, TheSeparatorIsTakenLiterally)
{
    SubstitutionManager substitutions;
    substitutions.defineSubstitution("NAME", "Bob");
    substitutions.setReplacementSeparator("$");
    EXPECT_EQ(substitutions.process("$NAME$ %NAME%"), "Bob %NAME%");
    // As a regular expression a dot would match any character, so "aNAMEb" would wrongly be
    // replaced.
    substitutions.setReplacementSeparator(".");
    EXPECT_EQ(substitutions.process("aNAMEb .NAME."), "aNAMEb Bob");
    substitutions.setReplacementSeparator("{{");
    EXPECT_EQ(substitutions.process("{{NAME{{"), "Bob");
}

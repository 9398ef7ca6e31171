/*
 * Checks that the reader takes the first JSON value from a text and explains each refusal.
 */
#include "trellan/analytics/sdk/impl/filesystem/ObjectSerializer.h"

#include <gtest/gtest.h>

using trellan::analytics::sdk::impl::filesystem::ObjectSerializer;

namespace {

std::string nestedArrays(int levels)
{
    // The brackets balance, so the text is valid JSON at every level count and only its depth can
    // be the reason for a refusal.
    return std::string(levels, '[') + std::string(levels, ']');
}

}  // namespace

TEST(ObjectSerializer, ReadFirstRefusesWhatIsNotJsonOrNestsTooDeep)
{
    const struct {
        std::string bytes;
        std::string error;  // empty: read
    } cases[] = {
        {"{\"a\": 1}\nnot read", ""},
        {nestedArrays(64), ""},
        {"", "no value"},
        {"{\"a\":", "no readable value"},
        {nestedArrays(65), "nests deeper than 64 levels"},
        {nestedArrays(100000), "nests deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto value = ObjectSerializer::readFirst(c.bytes, error);
        EXPECT_EQ(value.has_value(), c.error.empty()) << c.bytes.substr(0, 20);
        // For an accepted row the expected text is empty and found at position 0, so this check
        // matters for the refused rows.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

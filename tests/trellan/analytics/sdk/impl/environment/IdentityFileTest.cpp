/*
 * Runs a table of file contents through the identity parser and checks which are accepted as an
 * id. An accepted text is a JSON string holding a complete GUID, in either letter case.
 */
#include "trellan/analytics/sdk/impl/environment/IdentityFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using trellan::analytics::sdk::impl::environment::IdentityFile;

TEST(IdentityFileTest, OnlyOneSerialisedGuidTextIsAnId)
{
    const std::string guid = "0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6b";
    struct Case {
        std::string bytes;
        bool accepted;
    };
    // The third row shows that only the first value counts: whatever follows it is not examined. A
    // number or an object is refused even if it is valid JSON and the object contains a good GUID.
    const Case cases[] = {
        {IdentityFile::serialize(guid), true},
        {"\"0B7E4F2A-91C3-4D8E-A5F6-2C1D3E4F5A6B\"", true},
        {IdentityFile::serialize(guid) + "\"second value\"\n", true},
        {"", false},
        {"\"\"", false},
        {"\"" + std::string(300, 'a') + "\"", false},
        {"\"0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6\"", false},   // one digit short
        {"\"0b7e4f2a-91c3-4d8e-a5f6+2c1d3e4f5a6b\"", false},  // wrong separator
        {"\"0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6g\"", false},  // not hexadecimal
        {guid, false},                                        // bare, not serialised
        {"42", false},
        {"{\"id\":\"" + guid + "\"}", false},
        {"\xff\xfe", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto id = IdentityFile::parse(c.bytes, error);
        EXPECT_EQ(id.has_value(), c.accepted) << c.bytes;
        // The error text is empty exactly when an id was returned, so callers can rely on either
        // sign.
        EXPECT_EQ(error.empty(), c.accepted) << c.bytes;
    }
}

}  // namespace

/*
 * Checks the values in the default analytics settings and those the four-argument constructor
 * leaves untouched.
 */
#include "core/analytic/Settings.h"

#include <gtest/gtest.h>

namespace {

using core::analytic::Settings;
using core::analytic::ValidationOptions;

TEST(SettingsTest, DefaultIsANewRecordAtEveryRead)
{
    Settings first = Settings::Default();
    // Were Default() to hand out one shared record, these two changes would show up in the second
    // read.
    first.setUsePersistentStorage(false);
    first.setIdleTimeout(7);
    const Settings second = Settings::Default();
    EXPECT_TRUE(second.usePersistentStorage());
    EXPECT_EQ(second.idleTimeout(), 300000);
    EXPECT_EQ(second.offlineMessagesCount(), 100);
    EXPECT_EQ(second.batchMessagesCount(), 20);
    EXPECT_EQ(second.flushTime(), 1000u);
    EXPECT_EQ(second.validationOptions(), ValidationOptions::Silent);
}

TEST(SettingsTest, PlainConstructorLeavesTheOtherFieldsAtTheirStart)
{
    const Settings settings(3, 4, 5, ValidationOptions::RaiseErrors);
    // Default() gives 300000 here, so a caller of this constructor must set the idle timeout
    // itself.
    EXPECT_EQ(settings.idleTimeout(), 0);
    EXPECT_EQ(settings.environmentCheckTimeout(), 1000u);
    EXPECT_TRUE(settings.usePersistentStorage());
    EXPECT_EQ(settings.maxEventNameLength(), 50);
    EXPECT_EQ(settings.maxPayloadKeyLength(), 50);
    EXPECT_EQ(settings.maxPayloadValueLength(), 255);
    EXPECT_NE(settings.toString().find("validationOptions = RaiseErrors\n"), std::string::npos);
    // The newline in the searched text matters: without it, a count of 30 would match as well.
    EXPECT_NE(settings.toString().find("offlineMessagesCount = 3\n"), std::string::npos);
}

}  // namespace

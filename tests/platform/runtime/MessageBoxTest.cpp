/*
 * Sets one process-wide environment variable to each value of a table and asks errorBoxesAllowed()
 * again each time, so an answer remembered from the first row would fail the second.
 */
#include "platform/runtime/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// Only TAVVIX_NO_DIALOGS=1 keeps the boxes away; the suite's own setting comes back afterwards.
TEST(MessageBoxTest, OnlyNoDialogsSetTo1KeepsErrorBoxesAway)
{
    const char* before = std::getenv("TAVVIX_NO_DIALOGS");
    // Copied into a string because the setenv and unsetenv calls below may invalidate the pointer
    // getenv returned.
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    const struct {
        const char* value;  // null: unset
        bool allowed;
    } cases[] = {{"1", false}, {nullptr, true}, {"0", true}, {"yes", true}, {"", true}};
    for (const auto& c : cases) {
        c.value ? setenv("TAVVIX_NO_DIALOGS", c.value, 1) : unsetenv("TAVVIX_NO_DIALOGS");
        EXPECT_EQ(platform::runtime::errorBoxesAllowed(), c.allowed) << (c.value ? c.value : "unset");
    }
    kept ? setenv("TAVVIX_NO_DIALOGS", kept->c_str(), 1) : unsetenv("TAVVIX_NO_DIALOGS");
}

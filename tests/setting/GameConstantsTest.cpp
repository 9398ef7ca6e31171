/*
 * Checks that a server address read from the environment gains a closing slash when it has none,
 * and that an empty or unset variable stays empty.
 */
#include "setting/GameConstants.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using setting::GameConstants;

// Sets an environment variable for one scope and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<std::string> value) : _name(name)
    {
        // A later setenv may invalidate the text behind this pointer, so it is copied into _old
        // before the variable changes.
        if (const char* old = std::getenv(name)) _old = old;
        // An empty value and no value are different states: "" sets the variable, nullopt removes
        // it.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    // A copy would restore the variable a second time.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // The pointer is not copied, so the name must outlive the object; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(GameConstantsTest, TheAnalyticsAddressAlwaysEndsWithTheSlashThePathsFollow)
{
    const struct {
        std::optional<std::string> value;
        std::string url;
    } cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"https://collect.example.test/analytics", "https://collect.example.test/analytics/"},
        {"https://collect.example.test/analytics/", "https://collect.example.test/analytics/"},
        {"", ""},
        {std::nullopt, ""},
    };
    for (const char* name : {"TAVVIX_ANALYTICS_URL", "TAVVIX_ANALYTICS_SECURE_URL"})
        for (const auto& c : cases) {
            ScopedVariable variable(name, c.value);
            EXPECT_EQ(GameConstants::serverUrlSetting(name), c.url) << name << " = " << c.value.value_or("(unset)");
        }
}

}  // namespace

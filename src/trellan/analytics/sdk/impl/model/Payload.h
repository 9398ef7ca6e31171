#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace trellan::analytics::sdk::impl::model {

// A payload value: null, a Boolean, a whole number, a real or a text.
using PayloadValue = std::variant<std::nullptr_t, bool, int64_t, double, std::string>;

// The named values of a message in the order they were first set. Setting a key again replaces
// its value where it stands.
class Payload {
public:
    using Entry = std::pair<std::string, PayloadValue>;

    void set(const std::string& key, PayloadValue value);
    const PayloadValue* find(const std::string& key) const;  // null when absent

    const std::vector<Entry>& entries() const { return _entries; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool operator==(const Payload&) const = default;

    // The value as it prints: texts as they are, true as "true", numbers as JSON writes them.
    static std::string textOf(const PayloadValue& value);

private:
    std::vector<Entry> _entries;
};

}  // namespace trellan::analytics::sdk::impl::model

#pragma once

#include "core/analytic/PayloadValue.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace trellan::analytics::sdk::impl::model {

using PayloadValue = core::analytic::PayloadValue;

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

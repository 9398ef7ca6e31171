/*
 * Holds three texts by value: the constructor moves them in, the getters lend references into the
 * object, and each setter replaces one text without checking it.
 */
#pragma once

#include <string>

namespace core::analytic {

// The transaction behind an inventory change. A copy is a clone.
class InventoryTransactionInfo {
public:
    InventoryTransactionInfo(std::string id, std::string provider, std::string type)
        : _id(std::move(id)), _provider(std::move(provider)), _type(std::move(type))
    {}

    // The reference lives no longer than this object, and it shows the new text after setId.
    const std::string& id() const { return _id; }
    const std::string& provider() const { return _provider; }
    const std::string& type() const { return _type; }

    void setId(std::string value) { _id = std::move(value); }
    void setProvider(std::string value) { _provider = std::move(value); }
    void setType(std::string value) { _type = std::move(value); }

private:
    std::string _id;
    std::string _provider;
    std::string _type;
};

}  // namespace core::analytic

/*
 * Holds three texts and a count by value. The setters change one field at a time, so a copy taken
 * earlier keeps its old values.
 */
#pragma once

#include <string>

namespace core::analytic {

// An item of a purchase or an inventory change. A copy is a clone.
class ItemInfo {
public:
    ItemInfo(std::string key, std::string name, std::string type, int quantity)
        : _key(std::move(key)), _name(std::move(name)), _type(std::move(type)), _quantity(quantity)
    {}

    const std::string& key() const { return _key; }
    const std::string& name() const { return _name; }
    const std::string& type() const { return _type; }
    int quantity() const { return _quantity; }

    void setKey(std::string value) { _key = std::move(value); }
    void setName(std::string value) { _name = std::move(value); }
    void setType(std::string value) { _type = std::move(value); }
    // Zero and negative counts are stored as given; a caller that needs a positive quantity has to
    // check it first.
    void setQuantity(int value) { _quantity = value; }

private:
    std::string _key;
    std::string _name;
    std::string _type;
    int _quantity;
};

}  // namespace core::analytic

/*
 * Holds one cell's multiplier as its own copy, independent of the scheme entry it was built from.
 */
#pragma once

#include "setting/config/MultiplierSchemeEntry.h"

#include <string>

namespace setting::config {

// The multiplier of one board cell.
class MultiplierConfig {
public:
    // Accepts an empty entry too, giving type "" and value 0.
    explicit MultiplierConfig(const MultiplierSchemeEntry& entry);

    const std::string& type() const { return _type; }
    int value() const { return _value; }
    double viewRotation() const { return _viewRotation; }

private:
    std::string _type;
    int _value;
    double _viewRotation;
};

}  // namespace setting::config

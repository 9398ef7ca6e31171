#pragma once

#include <string>

namespace setting::config {

// One entry of the fund: a letter (lower case, "*" for the blank), its tile count and points.
class FundSymbolConfig {
public:
    FundSymbolConfig(const std::string& symbol, int quantity, int points);

    const std::string& symbol() const { return _symbol; }
    const std::string& id() const { return _symbol; }
    int points() const { return _points; }
    int quantity() const { return _quantity; }

private:
    std::string _symbol;
    int _points;
    int _quantity;
};

}  // namespace setting::config

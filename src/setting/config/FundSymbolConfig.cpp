/*
 * Stores one fund entry and lowers its letter, so "E" and "e" give the same key.
 */
#include "setting/config/FundSymbolConfig.h"

#include <algorithm>
#include <cctype>

namespace setting::config {

namespace {

std::string lowerCase(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

FundSymbolConfig::FundSymbolConfig(const std::string& symbol, int quantity, int points)
    : _symbol(lowerCase(symbol)), _points(points), _quantity(quantity)
{}

}  // namespace setting::config

/*
 * Keeps three separate numbers and a currency code as they were given. Nothing here derives one
 * number from another, so changing one leaves the rest as they were.
 */
#pragma once

#include <string>

namespace core::analytic {

// What a purchase cost. A copy is a clone.
class PriceInfo {
public:
    static constexpr const char* DefaultCurrency = "USD";

    // The first three arguments are all doubles, so swapping them compiles silently.
    // PriceInfo(4.99, 1) has tax 0 and currency "USD".
    PriceInfo(double price, double amount, double taxAmount = 0, std::string currencyCode = DefaultCurrency)
        : _price(price), _amount(amount), _taxAmount(taxAmount), _currencyCode(std::move(currencyCode))
    {}

    double price() const { return _price; }
    double amount() const { return _amount; }
    double taxAmount() const { return _taxAmount; }
    const std::string& currencyCode() const { return _currencyCode; }

    void setPrice(double value) { _price = value; }
    void setAmount(double value) { _amount = value; }
    void setTaxAmount(double value) { _taxAmount = value; }
    void setCurrencyCode(std::string value) { _currencyCode = std::move(value); }

private:
    double _price;
    double _amount;
    double _taxAmount;
    std::string _currencyCode;
};

}  // namespace core::analytic

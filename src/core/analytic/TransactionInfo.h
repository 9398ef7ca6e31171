/*
 * Pairs two texts with an outcome, all held by value and replaceable one by one. The outcome is a
 * plain enum value, so its getter returns a copy while the text getters lend references.
 */
#pragma once

#include "core/analytic/TransactionResult.h"

#include <string>

namespace core::analytic {

// A purchase transaction at a provider. A copy is a clone.
class TransactionInfo {
public:
    TransactionInfo(std::string id, std::string provider, TransactionResult result)
        : _id(std::move(id)), _provider(std::move(provider)), _result(result)
    {}

    const std::string& id() const { return _id; }
    const std::string& provider() const { return _provider; }
    TransactionResult result() const { return _result; }

    // Changes the text that references taken earlier from id() refer to.
    void setId(std::string value) { _id = std::move(value); }
    void setProvider(std::string value) { _provider = std::move(value); }
    void setResult(TransactionResult value) { _result = value; }

private:
    std::string _id;
    std::string _provider;
    TransactionResult _result;
};

}  // namespace core::analytic

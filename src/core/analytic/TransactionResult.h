/*
 * Lists the outcomes and turns each into its own name as text.
 */
#pragma once

#include <string>

namespace core::analytic {

// "TransactionResult" of "Purchase" and "PurchaseVirtual"; sent by name.
enum class TransactionResult { Success, Cancel, FailPayment, FailTechnical };

inline std::string toString(TransactionResult result)
{
    switch (result) {
    case TransactionResult::Cancel: return "Cancel";
    case TransactionResult::FailPayment: return "FailPayment";
    case TransactionResult::FailTechnical: return "FailTechnical";
    // Success leaves the switch and shares the final return, which also gives every path a result.
    case TransactionResult::Success: break;
    }
    return "Success";
}

}  // namespace core::analytic

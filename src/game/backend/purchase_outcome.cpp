#include "game/backend/purchase_outcome.h"

namespace QovGameLogic {

PurchaseOutcome OutcomeOf(const ErrorReply& error) {
    using protocol::ErrorCode;
    switch (error.code) {
        case ErrorCode::InsufficientFunds: return PurchaseOutcome::TooLittleMoney;
        case ErrorCode::WrongPrice: return PurchaseOutcome::StalePrice;
        case ErrorCode::Unavailable: return PurchaseOutcome::LinkLost;
        default: break;
    }
    // The link's own reply when nothing answered carries no code of the service's.
    return error.error == "NoAnswer" ? PurchaseOutcome::LinkLost : PurchaseOutcome::Refused;
}

} // namespace QovGameLogic

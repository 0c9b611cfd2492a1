/*
 * Turns each step the round driver can wait for into its enumerator's spelling; a value outside
 * the enumeration gives "?", so a caller gets a printable string and not a null pointer.
 */
#include "flow/round/RoundNeed.h"

namespace flow {

const char* NeedKindName(NeedKind kind) {
    switch (kind) {
        case NeedKind::Deal: return "Deal";
        case NeedKind::TrumpAnswer: return "TrumpAnswer";
        case NeedKind::AuctionCall: return "AuctionCall";
        case NeedKind::BeginPlay: return "BeginPlay";
        case NeedKind::Card: return "Card";
        case NeedKind::LastTrickCard: return "LastTrickCard";
        case NeedKind::CollectTrick: return "CollectTrick";
        case NeedKind::Settle: return "Settle";
        case NeedKind::DealOver: return "DealOver";
        case NeedKind::ThrownIn: return "ThrownIn";
    }
    return "?";
}

}  // namespace flow

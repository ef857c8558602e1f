// Built beside the service: a function's body answers the reply of its record, so a misspelt member of the reply, or
// a reply of another record, does not compile.
#include "service/frame/server_function.h"

namespace nd::service {
namespace {

protocol::OrRefusal<protocol::GemPackGrant> CountGems(Call& call, const Argument&) {
#if defined(ND_MISSPELT_REPLY_MEMBER)
    const protocol::GemPackGrant held{.gem = call.player.Balance(protocol::Currency::Gems)};
#else
    const protocol::GemPackGrant held{.gems = call.player.Balance(protocol::Currency::Gems)};
#endif
    return {held};
}

#if defined(ND_ANOTHER_REPLY)
protocol::PaidBag GiveABag(Call&, const Argument&) {
    return {};
}
const ServerFunction countGems{protocol::functions::GrantGemPack, GiveABag, "{}"};
#else
const ServerFunction countGems{protocol::functions::GrantGemPack, CountGems, "{}"};
#endif

} // namespace
} // namespace nd::service

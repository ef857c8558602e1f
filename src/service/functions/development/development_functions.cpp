#include "protocol/lesson_stages.h"
#include "service/frame/server_function.h"
#include "service/rules/grants.h"

namespace nd::service {

namespace {

/// The debug panel calls "CustomizeNewPlayer" next.
std::string ResetTutorialPlayer(Call& call) {
    call.player.Clear();
    return "ok";
}

/// The game quits on the reply, and reads the list at its next start.
std::string PassTutorial(Call& call) {
    call.player.SetUserData("tutorialPlayed", protocol::PassedLessons());
    return "ok";
}

std::string ReleaseAllCards(Call& call) {
    for (const protocol::CatalogItem& item : call.data.File().catalog) {
        if (item.HasTag(protocol::ItemTag::Trick) && !call.player.Owns(item.ItemId))
            GrantItem(call.player, item.ItemId);
    }
    return "ok";
}

const ServerFunction resetTutorialPlayer{protocol::functions::ResetTutorialPlayer, ResetTutorialPlayer,
                                         Availability::DevelopmentOnly};
const ServerFunction passTutorial{protocol::functions::PassTutorial, PassTutorial, Availability::DevelopmentOnly};
const ServerFunction releaseAllCards{protocol::functions::ReleaseAllCards, ReleaseAllCards,
                                     Availability::DevelopmentOnly};

} // namespace
} // namespace nd::service

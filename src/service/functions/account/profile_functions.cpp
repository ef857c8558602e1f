#include "protocol/statistic.h"
#include "service/frame/server_function.h"
#include "service/rules/inventory_view.h"
#include "service/rules/new_account.h"

namespace nd::service {

namespace {

/// 1, whether or not the player had been equipped before.
int CustomizeNewPlayer(Call& call) {
    if (TryUse(call.player, "startingKit", Period::Ever)) EquipNewPlayer(call.player);
    return 1;
}

/// Answers when the current game day ends, beginning a new one if the last is over.
std::int64_t UpdateUserTimestamp(Call& call) {
    protocol::ProfileRecord profile = call.player.Profile();
    if (profile.dailyTimestamp <= call.now) {
        profile.dailyTimestamp = EndOfDay(call.now);
        call.player.SetProfile(profile);
    }
    return profile.dailyTimestamp;
}

/// The star need not be owned: stars on trial are selected too.
std::string SaveSelectedActor(Call& call, const Argument& argument) {
    protocol::ProfileRecord profile = call.player.Profile();
    profile.selectedActor = EnumName(argument.Enum<protocol::ActorList>());
    call.player.SetProfile(profile);
    return "ok";
}

protocol::ProfileRecord GetProfile(Call& call, const Argument& argument) {
    const std::string id = argument.TextOrEmpty();
    if (!id.empty() && id != call.player.Id()) throw ServiceError(ErrorCode::Forbidden, "That is another player");
    return call.player.Profile();
}

/// An empty object, not a record of empty members, when there is no such player.
Json GetProfileByID(Call& call, const Argument& argument) {
    const std::optional<Player> other = Player::Find(call, argument["backendId"].Text());
    if (!other) return Json::Object();
    const protocol::ProfileRecord profile = other->Profile();
    return ToJson(protocol::OtherPlayer{profile, other->UserData<protocol::Statistic>("statistic")});
}

/// Of another player's things only the stars are on show. The reply leaves out the balances, which are theirs.
Json GetUserInventoryByID(Call& call, const Argument& argument) {
    std::vector<protocol::ItemInstance> stars;
    if (const std::optional<Player> other = Player::Find(call, argument["backendid"].Text())) {
        stars = ViewInventory(*other).Inventory;
        std::erase_if(stars, [](const auto& item) { return item.ItemClass != protocol::StarItemClass; });
    }
    return Json::Object({{"Inventory", ToJson(stars)}});
}

/// After the lesson about results, fills the first level's bar so that its level-up challenge is due.
protocol::ExperienceReply TutorialSetExp(Call& call) {
    protocol::ProfileRecord profile = call.player.Profile();
    if (profile.level == 1) {
        profile.xp = std::max(profile.xp, call.data.Level(1).xp);
        call.player.SetProfile(profile);
    }
    protocol::ExperienceReply reply;
    reply.xp = profile.xp;
    return reply;
}

const ServerFunction customizeNewPlayer{protocol::functions::CustomizeNewPlayer, CustomizeNewPlayer};
const ServerFunction updateUserTimestamp{protocol::functions::UpdateUserTimestamp, UpdateUserTimestamp};
const ServerFunction saveSelectedActor{protocol::functions::SaveSelectedActor, SaveSelectedActor, R"("Hulmar")"};
const ServerFunction getProfile{protocol::functions::GetProfile, GetProfile, R"("")", Access::Read};
const ServerFunction getProfileById{protocol::functions::GetProfileByID, GetProfileByID,
                                    R"({"backendId": "0123456789ABCDEF"})", Access::Read};
const ServerFunction getUserInventoryById{protocol::functions::GetUserInventoryByID, GetUserInventoryByID,
                                          R"({"backendid": "0123456789ABCDEF"})", Access::Read};
const ServerFunction tutorialSetExp{protocol::functions::TutorialSetExp, TutorialSetExp};

} // namespace
} // namespace nd::service

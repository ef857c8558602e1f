// The developers' screen that writes the bot challenges anew, from the catalog and title data of a running service.

#include "base/files.h"
#include "base/package.h"
#include "game/app/start_up/mock_data.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/tricks/data/trick_data.h"
#include "protocol/bot_challenges.h"

namespace QovGameLogic {
namespace {

using protocol::BotChallenges;

// Both ends belong to the range: 46 and 200 are taken, 45 and 201 are not.
constexpr int FirstTrickId = 46, LastTrickId = 200;

// Keeps the order of the item's packs, and any code that occurs twice. An item without packs gives
// an empty list.
std::vector<std::string> SkinsOf(const CosmeticItemSO& item) {
    std::vector<std::string> codes;
    for (const TexturePack& skin : item.texturePack) codes.push_back(skin.skinCode);
    return codes;
}

// Gathers its data in a chain, each step starting the next: Start, LoadHair, OnHair, LoadTricks.
// The buttons stay hidden until the chain has ended, as Generate works from whatever m_bots holds
// at that moment.
class BotGenerator : public Component {
public:
    void Start() override {
        buttons->SetActive(false);
        // Mock data that an earlier scene has loaded is used as it is; otherwise LoadHair is
        // handed to the routine that loads it, to be called from there.
        if (MockData::alreadyLoaded) return LoadHair();
        StartRoutine(MockData::SetMockData(Bind(this, &BotGenerator::LoadHair)));
    }

    void Generate() {
        const std::vector<std::string> names = Split(Package::ReadText("randomNames.qov").value_or(""), ',');
        // The files go into the package itself and not into a copy, so later runs read the new
        // challenges. A file that cannot be written raises an error that names its path, rather
        // than being passed over.
        m_bots.GenerateAll(names, Random::Shared(), [](const std::string& path, const Json& challenge) {
            if (!Files::Replace(Package::Root() / path, challenge.Dump()))
                throw std::runtime_error("cannot write " + path);
        });
    }

    static void Test() {
        GameSettings::TestingChallenges = true;
        Scenes::Load("Application");
    }

    Ref<Node> buttons;

private:
    void LoadHair() { BackendController::LoadStore("Hair", "Itens", Bind(this, &BotGenerator::OnHair), true); }

    void OnHair(const std::vector<StoreItem>* store) {
        // Without a store there is nothing to generate from, so the buttons stay hidden.
        if (!store) return;
        for (const StoreItem& sold : *store) {
            const CosmeticItemPtr hair = Wardrobe::Load(CosmeticType::Hair, sold.ItemId);
            // Hair that is neither male nor female passes both tests and lands in both maps. An id
            // that is sold twice only writes its own entry again.
            if (hair && hair->gender != CosmeticGender::Female) m_bots.maleHair[hair->itemId] = SkinsOf(*hair);
            if (hair && hair->gender != CosmeticGender::Male) m_bots.femaleHair[hair->itemId] = SkinsOf(*hair);
        }
        m_bots.ballSkins = SkinsOf(*Wardrobe::Load(CosmeticType::Ball, "Ball"));
        m_bots.shirtSkins = SkinsOf(*Wardrobe::Load(CosmeticType::Shirt, "TShirt_Clubs"));
        LoadTricks();
        m_bots.arenas =
            FromJson<std::vector<std::string>>(Package::ReadJson("service/rivals.json")["challenges"]["arenas"]);
        buttons->SetActive(true);
    }

    void LoadTricks() {
        std::vector<int> ids;
        for (const CatalogItem& item : *NetworkManager::instance()->GetCatalog("Tricks")) {
            // An id that is no number becomes 0, which lies below the range and so drops out.
            const int id = ParseInt(item.ItemId).value_or(0);
            if (id >= FirstTrickId && id <= LastTrickId) ids.push_back(id);
        }
        // Looking up a trick that the file does not list adds it with level 0, so such a trick
        // counts as unlocked from level 0.
        std::map<int, int> unlockLevels;
        const Json sources = Package::ReadJson("tricks/tricks.json");
        for (const Json& source : sources.Items()) unlockLevels[source["id"].AsInt()] = source["unlockLevel"].AsInt();

        const auto stars = FromJson<std::set<ActorList>>(GameSettings::Config("starChallengeSequence"));
        for (const TrickPtr& trick : TrickData::LoadOnDemandTrickList(ids)) {
            // A star trick is kept only if its whole actor list is one of those in the configured
            // sequence; tricks of other types need only be open to players.
            if (trick->deactiveToPlayer || (trick->type == TrickType::Star && !stars.contains(trick->actor))) continue;
            m_bots.tricks.push_back(BotChallenges::Trick::Read(ToJson(*trick), unlockLevels[trick->id]));
        }
    }

    BotChallenges m_bots;
};

void BuildBotGenerator(Scene& scene) {
    Node& screen = kit::Screen(scene);
    auto& generator = screen.Add<BotGenerator>();
    generator.buttons = kit::Column(screen, {.along = Justify::Centre});
    kit::Button(*generator.buttons, {.text = "Criar", .onClick = Bind(generator, &BotGenerator::Generate)});
    kit::SecondaryButton(*generator.buttons, {.text = "Testar", .onClick = BotGenerator::Test});
}

// Built during static initialization, so the scene's name is tied to its builder without a call
// from elsewhere.
const SceneRegistration registration{"NewChallegensCreation", BuildBotGenerator};

} // namespace
} // namespace QovGameLogic

/*
 * Loads the missions from a file, keeps their progress in static tables and shows them in boxes
 * that it finds by name in the loaded scenes. CallAchievement records progress and marks a mission
 * done, but leaves it in its box. CheckMissions, run when the boxes are on screen, fills them,
 * retires the done missions and starts a routine for each that brings in the next. A mission's two
 * flags carry this: activated once done, showing while it holds a box.
 */
#include "game/competitions/missions/missions_controller.h"

#include <pugixml.hpp>

#include "base/package.h"
#include "engine/ui/text.h"
#include "game/competitions/missions/mission_complete_banner.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace {

// Seconds before each box gets its done mark, staggered so that the boxes turn over one after
// another.
constexpr float BoxDelays[MissionsController::BoxCount] = {1.2f, 1.6f, 2.0f};
constexpr float DoneSeconds = 2;

/// Also the nodes that this controller has hidden.
Node* FindNamed(std::string_view name) {
    const std::vector<Node*> found =
        FindNodes([name](const Node& node) { return node.name == name; }, Inactive::Include);
    return found.empty() ? nullptr : found.front();
}

void SetActive(std::string_view name, bool active) {
    if (Node* node = FindNamed(name)) node->SetActive(active);
}

void SetText(Node& parent, std::string_view child, const std::string& text) {
    if (Node* node = parent.FindDescendant(child)) {
        if (auto* label = node->Get<Text>()) label->SetText(text);
    }
}

std::string BoxName(int box) {
    return Format("missionBox{0}", box + 1);
}

// A missing or unreadable number counts as 0.
int ToNumber(const pugi::xml_node& node) {
    return ParseInt(node.text().as_string()).value_or(0);
}

/// The file's texts are keys, or else shown as they stand.
std::string Shown(const std::string& text) {
    return LocalizationManager::GetValue(text).value_or(text);
}

} // namespace

MissionsController* MissionsController::instance() {
    if (!m_instance) m_instance = FindComponent<MissionsController>(Inactive::Include);
    return m_instance;
}

void MissionsController::Wake() {
    // The call to instance() may itself find this component and keep it, so what counts is whether
    // the kept one is another. A second controller must leave before SetAchievements, which would
    // clear the shared tables and the progress in them.
    if (instance() && !m_instance.Is(this)) return node().Destroy();
    m_instance = this;
    node().MakePersistent();
    SetAchievements();
}

void MissionsController::SetAchievements() {
    achievements.clear();
    achievementsNames.clear();
    pugi::xml_document file;
    // A missing file becomes empty text, which the parser refuses, so it ends in the same warning
    // with both tables left empty.
    const std::string text = Package::ReadText(FilePath).value_or("");
    if (!file.load_string(text.c_str())) return Log::Warn("MissionsController: the missions cannot be read");

    for (const pugi::xml_node& entry : file.document_element().children()) {
        if (entry.type() != pugi::node_element) continue;
        std::vector<pugi::xml_node> fields;
        for (const pugi::xml_node& field : entry.children()) {
            if (field.type() == pugi::node_element) fields.push_back(field);
        }
        // Fields are read by position and not by tag name, so their order in the file matters and
        // a shorter entry is dropped whole.
        if (fields.size() < 8) continue;
        GameMission mission{.id = fields[0].text().as_string(),
                            .name = fields[1].text().as_string(),
                            .description = fields[2].text().as_string(),
                            .code = fields[3].text().as_string(),
                            .number = ToNumber(fields[4]),
                            .expected = ToNumber(fields[5]),
                            .money = ToNumber(fields[6]),
                            .points = ToNumber(fields[7])};
        // The first entry with an id wins. This also keeps the list of names free of repeats and
        // as long as the map.
        if (achievements.contains(mission.id)) continue;
        achievementsNames.push_back(mission.id);
        achievements.emplace(mission.id, std::move(mission));
    }
    int shown = 0;
    for (const std::string& id : achievementsNames) {
        GameMission& mission = achievements.at(id);
        if (shown < BoxCount && !mission.activated) mission.showing = true, ++shown;
    }
}

// The pointers lead into the map, whose entries stay in place until SetAchievements clears it.
std::vector<GameMission*> MissionsController::Showing() {
    std::vector<GameMission*> showing;
    for (const std::string& id : achievementsNames) {
        GameMission& mission = achievements.at(id);
        if (mission.showing && showing.size() < BoxCount) showing.push_back(&mission);
    }
    return showing;
}

void MissionsController::SetAchievementsInMissionBox() {
    const std::vector<GameMission*> showing = Showing();
    SetActive("AllMissionsDoneImage", showing.empty());
    SetActive("AllMissionsDoneTxt", showing.empty());
    for (int box = 0; box < BoxCount; ++box) {
        Node* window = FindNamed(BoxName(box));
        if (!window) continue;
        if (box < std::ssize(showing)) {
            SetModalInfo(*window, *showing[box]);
        } else {
            // Scaled to nothing rather than deactivated; SetModalInfo sets the scale back to 1.
            window->SetLocalScale(0);
        }
    }
}

void MissionsController::SetModalInfo(Node& window, const GameMission& achiev) {
    window.SetLocalScale(1);
    SetText(window, "name", Shown(achiev.name));
    SetText(window, "description", Shown(achiev.description));
    SetText(window, "money", LocalizedDigits(achiev.money));
    SetText(window, "points", LocalizedDigits(achiev.points));
}

// Only a mission in a box makes progress; calls for a waiting, done or unknown id change nothing.
// With 3 of 5 reached, a quantitative 2 adds up to 5 and completes the mission, while a plain 2
// replaces the 3 and does not.
void MissionsController::CallAchievement(const std::string& id, int value, bool quantitative) {
    const auto known = achievements.find(id);
    if (known != achievements.end() && known->second.activated) return;
    achivModal = FindNamed("_MissionComplete");
    const std::vector<GameMission*> showing = Showing();
    const auto found = std::ranges::find(showing, id, &GameMission::id);
    if (found == showing.end()) return;

    GameMission& mission = **found;
    mission.value = quantitative ? value + mission.value : value;
    if (mission.value < mission.expected) return;
    // Set before the banner is looked at, so a mission is done even in a scene that has no banner.
    mission.activated = true;
    if (!achivModal) return;
    SetText(*achivModal, "achieveText", Shown(mission.name));
    if (auto* banner = achivModal->Get<MissionCompleteBanner>()) banner->Play();
}

void MissionsController::MoveMissionScreen(Vec2 value) {
    if (Node* banner = achivModal ? achivModal.Get() : FindNamed("_MissionComplete"))
        banner->SetAnchoredPosition(value);
}

// The boxes are filled while done missions still count as showing, so the player sees each one
// marked before its successor replaces it.
void MissionsController::CheckMissions() {
    SetAchievementsInMissionBox();
    for (int box = 0; box < BoxCount; ++box) {
        if (Node* window = FindNamed(BoxName(box))) {
            if (Node* done = window->FindDescendant("done")) done->SetActive(false);
        }
    }
    // Taken once, before any showing flag changes, so that each index keeps pointing at the box
    // just filled.
    const std::vector<GameMission*> showing = Showing();
    for (int box = 0; box < BoxCount && box < std::ssize(showing); ++box) {
        Node* window = FindNamed(BoxName(box));
        if (!window || !showing[box]->activated) continue;
        // The mission stays activated, so it is not picked again, and the next call no longer
        // gives it a box.
        showing[box]->showing = false;
        StartRoutine(AnimateBox(*window, BoxDelays[box]));
    }
    const auto done = std::ranges::count_if(achievements, [](const auto& entry) { return entry.second.activated; });
    if (Node* counter = FindNamed("numberMissionsText")) {
        if (auto* label = counter->Get<Text>()) label->SetText(Format("{0} / {1}", done, achievements.size()));
    }
    if (done == std::ssize(achievements)) {
        SetActive("AllMissionsDoneImage", true);
        SetActive("AllMissionsDoneTxt", true);
    }
}

// The first box gets its mark at 1.2 seconds and its next mission at 3.2. That mission takes the
// finished one's place only for now: if the second of missions 1, 2, 3 gives way to 4, the next
// filling shows 1, 3, 4 in file order.
Routine MissionsController::AnimateBox(Node& box, float delay) {
    // The controller outlives the scene, so the box may be gone after either wait and is checked
    // each time.
    const Ref<Node> window{&box};
    GameMission* next = nullptr;
    // The next mission is claimed before the first wait, so two boxes finishing together cannot
    // take the same one. If the box goes meanwhile, the claim stands and the mission shows at the
    // next filling.
    for (const std::string& id : achievementsNames) {
        GameMission& mission = achievements.at(id);
        if (!mission.activated && !mission.showing) {
            mission.showing = true;
            next = &mission;
            break;
        }
    }
    co_await Seconds(delay);
    if (!window) co_return;
    Node* done = window->FindDescendant("done");
    if (done) done->SetActive(true);
    co_await Seconds(DoneSeconds);
    // With no mission left to bring in, the finished one stays in its box with its mark on.
    if (!window || !next) co_return;
    SetModalInfo(*window, *next);
    if (done) done->SetActive(false);
}

} // namespace QovGameLogic

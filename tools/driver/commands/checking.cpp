#include <cstdio>

#include "base/package.h"
#include "driver/command.h"
#include "driver/screen_faults.h"
#include "driver/screen_reader.h"
#include "engine/ui/control.h"

namespace QovGameLogic::driving {
namespace {

using Condition = std::function<bool()>;

/// "tuning.victoryXp" is the member victoryXp of the packaged service/tuning.json, so that a script compares with
/// the content's figure rather than a copy of it. Nothing for a word of another form.
std::optional<Json> PackagedFact(const std::string& word) {
    const std::size_t dot = word.find('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string file = "service/" + word.substr(0, dot) + ".json";
    if (!Package::Exists(file)) return std::nullopt;
    const Json fact = Package::ReadJson(file)[word.substr(dot + 1)];
    if (fact.IsNull()) throw Failure{file + " has no " + word.substr(dot + 1)};
    return fact;
}

/// A member of the state, a packaged fact, or else the word itself as a value.
Json ValueOf(const Json& state, const std::string& word) {
    if (state.Has(word)) return state[word];
    return PackagedFact(word).value_or(Json::TryParse(word).value_or(Json{word}));
}

bool Compare(const Json& left, const std::string& relation, const Json& right) {
    if (relation == "==") return left == right;
    if (relation == "!=") return left != right;
    if (!left.IsNumber() || !right.IsNumber()) return false;
    if (relation == "<") return left.AsDouble() < right.AsDouble();
    if (relation == "<=") return left.AsDouble() <= right.AsDouble();
    if (relation == ">") return left.AsDouble() > right.AsDouble();
    if (relation == ">=") return left.AsDouble() >= right.AsDouble();
    throw Failure{relation + " is no comparison"};
}

Condition ReadComparison(const std::string& member, Words& words) {
    const std::string relation = words.Next();
    return [member, relation, other = words.Rest()] {
        const Json state = CurrentState();
        if (!state.Has(member)) throw Failure{"the state has no " + member};
        return Compare(state[member], relation, ValueOf(state, other));
    };
}

Condition ReadCondition(Words& words) {
    const std::string kind = words.Next();
    if (kind == "no") return std::not_fn(ReadCondition(words));
    if (kind == "scene") return [name = words.Rest()] { return Scenes::IsLoaded(name); };
    if (kind == "gone") return [name = words.Rest()] { return !Scenes::IsLoaded(name) && !Scenes::IsPresent(name); };
    if (kind == "text") return [text = words.Rest()] { return Screen::ShowsText(text); };
    if (kind == "target") return [target = words.Rest()] { return Screen::Reach(target).has_value(); };
    return ReadComparison(kind, words);
}

void WaitUntil(Driver& driver, Words& words) {
    const std::string what = Words{words}.Rest();
    driver.Until(what, ReadCondition(words));
}

void Expect(Driver&, Words& words) {
    if (!ReadCondition(words)()) throw Failure{"that is not so"};
}

/// Fails on whatever a player would see as wrong with this frame; `inspect print` prints it on one line instead.
void Inspect(Driver&, Words& words) {
    const std::vector<std::string> faults = ScreenFaults::Find();
    if (words.Take("print")) {
        std::puts(ToJson(faults).Dump().c_str());
        std::fflush(stdout);
    } else if (!faults.empty()) {
        throw Failure{Join(faults, "; ")};
    }
}

void PrintState(Driver&, Words&) {
    std::puts(CurrentState().Dump().c_str());
    std::fflush(stdout);
}

void ReportScreen(Json& state) {
    std::vector<std::string> scenes, targets;
    for (const Scene* scene : Scenes::Loaded()) scenes.push_back(scene->Name());
    for (const Control* target : Screen::Targets()) targets.push_back(target->node().name);
    state.Set("scenes", ToJson(scenes)).Set("texts", ToJson(Screen::Texts())).Set("targets", ToJson(targets));
}

const CommandRegistration commands[] = {
    {"until", WaitUntil}, {"expect", Expect}, {"state", PrintState}, {"inspect", Inspect}};
const StateRegistration screen{ReportScreen};

} // namespace
} // namespace QovGameLogic::driving

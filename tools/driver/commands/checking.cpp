#include <cstdio>

#include "base/package.h"
#include "driver/command.h"
#include "driver/empty_bands.h"
#include "driver/screen_faults.h"
#include "driver/screen_reader.h"
#include "engine/ui/control.h"

namespace QovGameLogic::driving {
namespace {

using Condition = std::function<bool()>;

/// A member below a packaged file, by names and list places with dots between them: "0.coinsVictory" is the member
/// coinsVictory of the first item.
Json MemberAt(const Json& json, std::string_view path) {
    Json member = json;
    for (const std::string& step : Split(path, '.')) {
        const std::optional<int> place = ParseInt(step);
        member = place ? Json(member[static_cast<std::size_t>(*place)]) : Json(member[step]);
    }
    return member;
}

/// "tuning.victoryXp" is the member victoryXp of the packaged service/tuning.json, and
/// "title_data/playerProgression.0.coinsVictory" the first level's victory coins, so that a script compares with the
/// content's figure rather than a copy of it. Nothing for a word of another form.
std::optional<Json> PackagedFact(const std::string& word) {
    const std::size_t dot = word.find('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string file = "service/" + word.substr(0, dot) + ".json";
    if (!Package::Exists(file)) return std::nullopt;
    const Json fact = MemberAt(Package::ReadJson(file), word.substr(dot + 1));
    if (fact.IsNull()) throw Failure{file + " has no " + word.substr(dot + 1)};
    return fact;
}

/// A member of the state, a packaged fact, or else the word itself as a value.
Json ValueOfWord(const Json& state, const std::string& word) {
    if (state.Has(word)) return state[word];
    return PackagedFact(word).value_or(Json::TryParse(word).value_or(Json{word}));
}

/// A value, or a sum of numbers with spaces round each sign: "new_player.coins + lesson_bag.coins", so that a figure
/// that several facts make up follows each of them.
Json ValueOf(const Json& state, const std::string& words) {
    const std::vector<std::string> terms = Split(words, ' ');
    if (terms.size() == 1) return ValueOfWord(state, words);
    if (terms.size() % 2 == 0) throw Failure{words + " is no sum"};
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < terms.size(); i += 2) {
        const Json term = ValueOfWord(state, terms[i]);
        if (!term.IsInt()) throw Failure{terms[i] + " is no whole number"};
        const std::string sign = i == 0 ? "+" : terms[i - 1];
        if (sign != "+" && sign != "-") throw Failure{sign + " is neither + nor -"};
        sum += sign == "+" ? term.AsInt64() : -term.AsInt64();
    }
    return sum;
}

/// A text with each "{…}" in it replaced by that value, as ValueOf reads it: "+{tuning.victoryXp}".
std::string Expanded(std::string text) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) throw Failure{text + " has a { without its }"};
        const Json value = ValueOf(CurrentState(), text.substr(open + 1, close - open - 1));
        const std::string shown = value.IsString() ? value.Text() : value.Dump();
        text.replace(open, close - open + 1, shown);
        open += shown.size();
    }
    return text;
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

/// Fails when a band across the screen taller than that share of its safe height (a quarter when left out) shows
/// nothing but backdrops, for a screen of lists, cards and panels; `filled print` prints the tallest band instead.
void Filled(Driver&, Words& words) {
    const bool print = words.Take("print");
    const float most = words.IsEmpty() ? 0.25f : words.Number();
    const std::optional<EmptyBands::Band> band = EmptyBands::Tallest();
    if (!band) throw Failure{"nothing is on screen"};
    if (print) {
        std::printf("%.0f %.0f %.3f\n", band->top, band->bottom, band->share);
        std::fflush(stdout);
    } else if (band->share > most) {
        throw Failure{Format("nothing shows from {} to {} points down, {}% of the screen's safe height",
                             std::lround(band->top), std::lround(band->bottom), std::lround(band->share * 100))};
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
    {"until", WaitUntil}, {"expect", Expect}, {"state", PrintState}, {"inspect", Inspect}, {"filled", Filled}};
const StateRegistration screen{ReportScreen};

} // namespace

Condition ReadCondition(Words& words) {
    const std::string kind = words.Next();
    if (kind == "no") return std::not_fn(ReadCondition(words));
    if (kind == "scene") return [name = words.Rest()] { return Scenes::IsLoaded(name); };
    if (kind == "gone") return [name = words.Rest()] { return !Scenes::IsLoaded(name) && !Scenes::IsPresent(name); };
    if (kind == "text") return [text = words.Rest()] { return Screen::ShowsText(Expanded(text)); };
    if (kind == "target") return [target = words.Rest()] { return Screen::Reach(target).has_value(); };
    return ReadComparison(kind, words);
}

} // namespace QovGameLogic::driving

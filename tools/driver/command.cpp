/*
 * Holds the script language's vocabulary and splits a command's words. Registration objects in
 * other files add commands and state reports to one shared Language as they are constructed;
 * FindCommand and CurrentState read from it later. Words consumes its text from the front, so the
 * order of calls decides what each one gets.
 */
#include "driver/command.h"

#include "engine/core/immortal.h"

namespace QovGameLogic::driving {
namespace {

struct Language {
    std::map<std::string, Command, std::less<>> commands;
    std::vector<std::function<void(Json&)>> reports;
};

} // namespace

std::string Words::Next() {
    if (IsEmpty()) throw Failure{"a word is missing"};
    // With no space left, find gives npos and substr takes the whole rest as the last word.
    const std::string word = m_rest.substr(0, m_rest.find(' '));
    m_rest = Trim(m_rest.substr(word.size()));
    return word;
}

bool Words::Take(std::string_view word) {
    if (m_rest.substr(0, m_rest.find(' ')) != word) return false;
    Next();
    return true;
}

float Words::Number() {
    const std::string word = Next();
    if (const auto number = ParseFloat(word)) return *number;
    throw Failure{word + " is not a number"};
}

Vec2 Words::Point() {
    const float across = Number();
    // The script counts down from the top while screen points count up from the bottom: 0.25 down
    // becomes 0.75 of the height.
    return {across * ScreenShape::Width(), (1 - Number()) * ScreenShape::Height()};
}

std::string Words::Rest() {
    if (IsEmpty()) throw Failure{"a word is missing"};
    const std::string rest = std::exchange(m_rest, {});
    // The size check keeps a lone quotation mark from counting as both the opening and the closing
    // one.
    return rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"') ? rest.substr(1, rest.size() - 2) : rest;
}

CommandRegistration::CommandRegistration(std::string name, Command command) {
    // The first registration of a name wins, as emplace leaves an existing entry alone.
    Immortal<Language>().commands.emplace(std::move(name), std::move(command));
}

StateRegistration::StateRegistration(std::function<void(Json&)> report) {
    Immortal<Language>().reports.push_back(std::move(report));
}

const Command* FindCommand(std::string_view name) {
    const auto& commands = Immortal<Language>().commands;
    const auto found = commands.find(name);
    return found == commands.end() ? nullptr : &found->second;
}

Json CurrentState() {
    Json state = Json::Object();
    for (const auto& report : Immortal<Language>().reports) report(state);
    return state;
}

} // namespace QovGameLogic::driving

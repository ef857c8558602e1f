#pragma once

#include "driver/driver.h"

namespace QovGameLogic::driving {

/// What follows a command's name. Asking for a word that is not there is a Failure.
class Words {
public:
    explicit Words(std::string_view text) : m_rest{Trim(text)} {}

    [[nodiscard]] bool IsEmpty() const { return m_rest.empty(); }
    std::string Next();
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    float Number();
    /// Two numbers from 0 to 1, from the top left, as a screen point.
    Vec2 Point();
    /// All that is left, without any quotes around it.
    std::string Rest();

private:
    std::string m_rest;
};

using Command = std::function<void(Driver&, Words&)>;

/// Adds a word to the script language. Define one at namespace scope in a file of commands/.
struct CommandRegistration {
    CommandRegistration(std::string name, Command command);
};

/// Adds members to the line that `state` prints.
struct StateRegistration {
    explicit StateRegistration(std::function<void(Json& state)> report);
};

/// A condition as `until` and `expect` read it: `scene NAME`, `gone NAME`, `text TEXT`, `target TARGET`, a comparison
/// with a member of the state, or `no` before any of these. It takes the rest of the words.
[[nodiscard]] std::function<bool()> ReadCondition(Words& words);

[[nodiscard]] const Command* FindCommand(std::string_view name);
[[nodiscard]] Json CurrentState();

} // namespace QovGameLogic::driving

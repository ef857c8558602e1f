#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Values that designers set, each a file under content/GameDesign.
struct BaseVariable {
    /// Nothing when there is no such file, or it is of another kind.
    template <class Kind>
    [[nodiscard]] static std::optional<Kind> GetGameDesignStruct(std::string_view name) {
        return TryFromJson<Kind>(Read(name, Kind::KindName));
    }

private:
    static Json Read(std::string_view name, std::string_view kind);
};

struct Float {
    static constexpr const char* KindName = "Float";
    float Value = 0;
    ND_FIELDS(Value)
};

struct Int {
    static constexpr const char* KindName = "Int";
    int Value = 0;
    ND_FIELDS(Value)
};

struct IntArray {
    static constexpr const char* KindName = "IntArray";
    std::vector<int> Value;
    ND_FIELDS(Value)
};

/// A demonstration run.
struct ShowOff {
    static constexpr const char* KindName = "ShowOff";
    /// Trick ids in the order of play.
    IntArray Tricks;
    /// One grade for each movement.
    IntArray Mementos;
    ND_FIELDS(Tricks, Mementos)
};

} // namespace QovGameLogic

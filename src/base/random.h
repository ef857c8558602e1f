#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace nd {

/// Chance for the game: one seed gives one sequence on every machine. Not for secrets (see Crypto), and an instance is
/// not to be shared between threads.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// The main thread's generator. It starts from an unpredictable seed.
    static Random& Shared();
    void Reseed(std::uint64_t seed) { m_state = seed; }
    bool operator==(const Random&) const = default;

    std::uint64_t Next();
    /// From `least` up to but not including `top`; `least` when there is nothing between them.
    int Range(int least, int top);
    /// Both ends included.
    float Range(float least, float most);
    /// From 0 to 1, both included.
    float Value() { return Range(0.0f, 1.0f); }
    /// True with a probability from 0 to 1.
    bool Chance(double probability);
    /// In the form "3f2b8c1e-9d4a-4e6f-8a7b-0c1d2e3f4a5b".
    std::string Guid();

    /// Throws std::out_of_range when there are no items.
    decltype(auto) Pick(auto&& items) { return items[Index(std::size(items))]; }

    void Shuffle(auto& items) {
        using std::swap;
        for (std::size_t left = std::size(items); left > 1; --left) swap(items[left - 1], items[Index(left)]);
    }

private:
    std::size_t Index(std::size_t count);

    std::uint64_t m_state;
};

} // namespace nd

/*
 * Draws numbers, choices and identifiers from one 64-bit state. Each draw goes through Next, which
 * advances that state, so an added or dropped call changes all later results.
 */
#include "base/random.h"

#include "base/process_state.h"
#include "base/text.h"

#include <random>
#include <stdexcept>

namespace nd {

Random& Random::Shared() {
    static Random shared = [] {
        std::random_device device;
        return Random(std::uint64_t{device()} << 32 | device());
    }();
    // Registered after seeding, so a reset returns to this same seed and repeats the sequence.
    static const StartState sharedAtStart{shared};
    return shared;
}

// SplitMix64: the standard library's distributions differ between implementations.
std::uint64_t Random::Next() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int least, int top) {
    if (top <= least) return least;
    // The difference is taken in 64 bits because it may not fit an int. Range(1, 7) adds 0 to 5 to
    // 1.
    return static_cast<int>(least + static_cast<std::int64_t>(Index(std::int64_t{top} - least)));
}

float Random::Range(float least, float most) {
    constexpr float Steps = (1 << 24) - 1;
    return std::lerp(least, most, static_cast<float>(Next() >> 40) / Steps);
}

bool Random::Chance(double probability) {
    // 53 bits scaled below 1: probability 0 never holds and 1 always does.
    return std::ldexp(static_cast<double>(Next() >> 11), -53) < probability;
}

std::string Random::Guid() {
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    return Format("{0:x8}-{1:x4}-4{2:x3}-{3:x4}-{4:x12}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                  0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

std::size_t Random::Index(std::size_t count) {
    if (count == 0) throw std::out_of_range("There is nothing to pick from");
    return Next() % count;
}

} // namespace nd

/*
 * Checks the shape of a look, not whether its items exist: the text is cut at commas into slots,
 * and each slot at its colon into words.
 */
#include "protocol/look.h"

#include "base/text.h"

namespace nd::protocol {

namespace {

constexpr std::size_t SlotCount = 20;
constexpr std::size_t LongestWord = 48;

bool IsWord(std::string_view text) {
    constexpr std::string_view Allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    return text.size() <= LongestWord && text.find_first_not_of(Allowed) == std::string_view::npos;
}

bool IsWellFormedSlot(const std::string& slot) {
    // IsWord accepts an empty text, so the id is tested for that apart. "N" and "Eye:0" pass,
    // "a:b:c" does not.
    const std::vector<std::string> words = Split(slot, ':');
    return words.size() <= 2 && !words.front().empty() && std::ranges::all_of(words, IsWord);
}

} // namespace

bool IsWellFormedLook(std::string_view look) {
    const std::vector<std::string> slots = Split(look, ',');
    // The count comes first, so front() never meets an empty list.
    return slots.size() == SlotCount && (slots.front() == "Male" || slots.front() == "Female") &&
           std::ranges::all_of(slots, IsWellFormedSlot);
}

} // namespace nd::protocol

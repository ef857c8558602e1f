/*
 * Turns the JSON that a caller sent into plain C++ values. Indexing and List wrap parts of the
 * value in new views, each with a longer path, and the readers at the ends check the kind and the
 * bounds before they hand out a value. A misfit ends in Reject, which throws. The views point into
 * the caller's JSON and do not own it, so it must outlive them.
 */
#include "service/frame/argument.h"

#include "base/text.h"
#include "service/frame/service_error.h"

namespace nd::service {

Argument Argument::operator[](std::string_view key) const {
    // Absence passes, so a chain of optional members can be read without a check at each step.
    if (!m_value->IsObject() && !IsAbsent()) Reject("must be an object");
    // The path grows with each step: member "id" of "argument" is reported as "argument.id".
    return Argument{(*m_value)[key], m_path + "." + std::string(key)};
}

int Argument::Int(int least, int most) const {
    // The comparison is made in 64 bits, before AsInt narrows the value, so 4294967297 is refused
    // instead of wrapping to 1.
    if (!m_value->IsInt() || m_value->AsInt64() < least || m_value->AsInt64() > most) {
        Reject(Format("must be a whole number from {} to {}", least, most));
    }
    return m_value->AsInt();
}

int Argument::IntOr(int fallback, int least, int most) const {
    // The fallback is not held to the bounds, and a value that is present but wrong is still
    // refused.
    return IsAbsent() ? fallback : Int(least, most);
}

double Argument::Number(double least, double most) const {
    const double number = m_value->AsDouble();
    // Written as a negated range because every comparison with NaN is false: this form refuses
    // NaN, while "below least or above most" would let it through.
    if (!m_value->IsNumber() || !(number >= least && number <= most)) {
        Reject(Format("must be a number from {} to {}", least, most));
    }
    return number;
}

bool Argument::BoolOr(bool fallback) const {
    if (!m_value->IsBool() && !IsAbsent()) Reject("must be true or false");
    return m_value->AsBool(fallback);
}

std::string Argument::Text(std::size_t longest) const {
    if (!m_value->IsString()) Reject("must be a text");
    std::string text = m_value->Text();
    if (text.size() > longest) Reject(Format("must be at most {} bytes long", longest));
    return text;
}

std::string Argument::TextOrEmpty(std::size_t longest) const {
    return IsAbsent() ? std::string() : Text(longest);
}

std::string Argument::OneOf(std::initializer_list<std::string_view> choices) const {
    std::string text = Text();
    if (std::ranges::find(choices, text) == choices.end()) {
        Reject("must be one of " + Join({choices.begin(), choices.end()}, ", "));
    }
    return text;
}

std::string Argument::Id() const {
    // The number 7 and the text "7" both give "7", while -1 is refused by the range.
    return m_value->IsNumber() ? std::to_string(Int(0, INT32_MAX)) : Text();
}

std::vector<Argument> Argument::List(std::size_t longest) const {
    if (!m_value->IsArray() || m_value->Size() > longest) Reject(Format("must be a list of at most {}", longest));
    std::vector<Argument> items;
    // The index is formatted before the item is added, so the first one is named "[0]".
    for (const Json& item : m_value->Items()) items.emplace_back(item, Format("{}[{}]", m_path, items.size()));
    return items;
}

std::vector<int> Argument::Ints(int least, int most, std::size_t longest) const {
    std::vector<int> numbers;
    for (const Argument& item : List(longest)) numbers.push_back(item.Int(least, most));
    return numbers;
}

std::vector<std::string> Argument::Keys(std::size_t most) const {
    if (!m_value->IsObject() || m_value->Size() > most) Reject(Format("must be an object of at most {} members", most));
    std::vector<std::string> keys;
    for (const JsonMember& member : m_value->Members()) keys.push_back(member.key);
    return keys;
}

void Argument::Reject(const std::string& reason) const {
    throw ServiceError(ErrorCode::InvalidRequest, m_path + " " + reason, m_path);
}

} // namespace nd::service

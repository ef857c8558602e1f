#pragma once

#include "base/record.h"

#include <optional>
#include <string>

namespace nd::protocol {

/// A reply that is a record, or else a text that says why the service refused. On the wire the refusal is the text
/// alone, as the game has always read it.
template <class Record>
struct OrRefusal : Record {
    /// Why not, in place of the record.
    std::optional<std::string> refusal;

    [[nodiscard]] static OrRefusal Refused(std::string why) {
        OrRefusal reply;
        reply.refusal = std::move(why);
        return reply;
    }

    [[nodiscard]] Json WriteJson() const { return refusal ? Json(*refusal) : nd::ToJson<Record>(*this); }
    void ReadJson(const Json& json) {
        if (json.IsString()) {
            refusal = json.Text();
        } else {
            nd::ReadJson<Record>(json, *this);
        }
    }
};

} // namespace nd::protocol

#pragma once

#include "base/record.h"
#include "protocol/catalog.h"

#include <optional>
#include <string>

namespace nd::protocol {

/// A reply that is a record, or else an object whose "error" says why the service refused. A record that holds the
/// balances is given them in either case.
template <class Record>
struct OrError : Record {
    /// Why not, in place of the rest of the record.
    std::optional<std::string> error;

    [[nodiscard]] static OrError Refused(std::string why) {
        OrError reply;
        reply.error = std::move(why);
        return reply;
    }

    [[nodiscard]] Json WriteJson() const {
        if (!error) return nd::ToJson<Record>(*this);
        Json refusal = Json::Object({{"error", *error}});
        if constexpr (std::is_base_of_v<Balances, Record>)
            refusal.Set("VirtualCurrency", nd::ToJson(this->VirtualCurrency));
        return refusal;
    }
    void ReadJson(const Json& json) {
        if (const Json* why = json.IsObject() ? json.Find("error") : nullptr) {
            error = why->Text();
            if constexpr (std::is_base_of_v<Balances, Record>) nd::ReadJson<Balances>(json, *this);
        } else {
            nd::ReadJson<Record>(json, *this);
        }
    }
};

} // namespace nd::protocol

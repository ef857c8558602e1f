#pragma once

#include <string>

namespace nd::protocol {

/// The id of a record that the service stores.
struct OIdModel {
    std::string oid;

    void Fields(auto& field) { field("$oid", oid); }
    bool operator==(const OIdModel&) const = default;
};

} // namespace nd::protocol

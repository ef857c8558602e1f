#pragma once

#include "base/json.h"

namespace nd::service {

class Connection;

/// A record that several players may see, such as a challenge or a tournament entry.
struct Document {
    /// 24 hexadecimal digits, given by Insert and never used again.
    std::string id;
    /// Two free keys to find it by; usually a player's id, and whatever the document is part of.
    std::string owner;
    std::string group;
    Json body;
    /// Orders the documents of a group for Ranked, highest first, such as an entry's best score.
    std::int64_t standing = 0;
};

/// One named collection of documents. Lists come oldest first.
class DocumentTable {
public:
    DocumentTable(Connection& link, std::string collection) : m_link(link), m_collection(std::move(collection)) {}

    /// Stores a new document and fills in its id.
    void Insert(Document& document);
    void Update(const Document& document);
    void Remove(std::string_view id);

    /// Takes any text for an id.
    [[nodiscard]] std::optional<Document> Find(std::string_view id) const;
    [[nodiscard]] std::vector<Document> OwnedBy(std::string_view owner) const;
    [[nodiscard]] std::vector<Document> InGroup(std::string_view group) const;
    /// The documents of the group that `owner` owns.
    [[nodiscard]] std::vector<Document> OwnedInGroup(std::string_view group, std::string_view owner) const;

    /// At most `count` documents of the group from place `start` on, counted from 0 in the order of Ranked: highest
    /// standing first, and the older first among equals. It reads only those that it gives.
    [[nodiscard]] std::vector<Document> Ranked(std::string_view group, std::int64_t start, std::int64_t count) const;
    /// How many documents of its group come before this one in that order.
    [[nodiscard]] std::int64_t PlaceOf(const Document& document) const;

private:
    Connection& m_link;
    std::string m_collection;
};

} // namespace nd::service

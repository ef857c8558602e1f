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

private:
    Connection& m_link;
    std::string m_collection;
};

} // namespace nd::service

/*
 * Stores JSON documents of several named collections in one SQL table and reads them back. A
 * document's public id is its row number written as text: IdOf and RowOf convert between the two,
 * and text that is no id becomes row 0 and so matches nothing. The reading methods share ReadAll,
 * which relies on one fixed column order. Each statement also names the collection, so a table
 * object cannot reach a document of another collection through its id.
 */
#include "service/storage/document_table.h"

#include <fmt/format.h>

#include <charconv>

#include "service/storage/connection.h"

namespace nd::service {

namespace {

// Pads with zeros in front: row 255 becomes 22 zeros and then "ff".
std::string IdOf(std::int64_t row) {
    return fmt::format("{:024x}", row);
}

/// 0, which no document has, for a text that is not an id.
std::int64_t RowOf(std::string_view id) {
    std::int64_t row = 0;
    std::from_chars(id.data(), id.data() + id.size(), row, 16);
    // The parse stops at the first character that is no digit and leaves 0 on failure, so writing
    // the number out again is the real test. "ff" parses as 255, but its 24-digit form differs
    // from the text, and the answer is 0.
    return IdOf(row) == id ? row : 0;
}

// The columns must come as row, owner, grouping, body, standing, the order of Document's fields; a
// SELECT in another order would fill the wrong ones.
std::vector<Document> ReadAll(Rows rows) {
    std::vector<Document> documents;
    while (rows.Next())
        documents.push_back({IdOf(rows.Long(0)), rows.Text(1), rows.Text(2), Json::Parse(rows.Text(3)), rows.Long(4)});
    return documents;
}

} // namespace

void DocumentTable::Insert(Document& document) {
    Rows rows = m_link.Query(
        "INSERT INTO documents (collection, owner, grouping, body, standing) VALUES (?, ?, ?, ?, ?) "
        "RETURNING row",
        m_collection, document.owner, document.group, document.body.Dump(), document.standing);
    // The new row number can be read only after this step has moved to the returned row.
    rows.Next();
    document.id = IdOf(rows.Long(0));
}

// An id that names no document of this collection changes nothing and raises no error.
void DocumentTable::Update(const Document& document) {
    m_link.Run("UPDATE documents SET owner = ?, grouping = ?, body = ?, standing = ? WHERE row = ? AND collection = ?",
               document.owner, document.group, document.body.Dump(), document.standing, RowOf(document.id),
               m_collection);
}

void DocumentTable::Remove(std::string_view id) {
    m_link.Run("DELETE FROM documents WHERE row = ? AND collection = ?", RowOf(id), m_collection);
}

std::optional<Document> DocumentTable::Find(std::string_view id) const {
    std::vector<Document> found = ReadAll(
        m_link.Query("SELECT row, owner, grouping, body, standing FROM documents WHERE row = ? AND collection = ?",
                     RowOf(id), m_collection));
    if (found.empty()) return std::nullopt;
    // An element of a vector is not moved out by a plain return, so the move spares a copy of the
    // body.
    return std::move(found.front());
}

std::vector<Document> DocumentTable::OwnedBy(std::string_view owner) const {
    return ReadAll(m_link.Query(
        "SELECT row, owner, grouping, body, standing FROM documents WHERE collection = ? AND owner = ? ORDER BY row",
        m_collection, owner));
}

std::vector<Document> DocumentTable::InGroup(std::string_view group) const {
    return ReadAll(m_link.Query(
        "SELECT row, owner, grouping, body, standing FROM documents WHERE collection = ? AND grouping = ? ORDER BY row",
        m_collection, group));
}

std::vector<Document> DocumentTable::OwnedInGroup(std::string_view group, std::string_view owner) const {
    return ReadAll(
        m_link.Query("SELECT row, owner, grouping, body, standing FROM documents "
                     "WHERE collection = ? AND owner = ? AND grouping = ? ORDER BY row",
                     m_collection, owner, group));
}

std::vector<Document> DocumentTable::Ranked(std::string_view group, std::int64_t start, std::int64_t count) const {
    return ReadAll(
        m_link.Query("SELECT row, owner, grouping, body, standing FROM documents "
                     "WHERE collection = ? AND grouping = ? ORDER BY standing DESC, row LIMIT ? OFFSET ?",
                     m_collection, group, count, start));
}

// Compares with the group and standing held in `document`, not those stored, so pass an up-to-date
// one. With standings 50 (row 3), 40 (row 5) and 40 (row 9), row 9 gets 2, which is also its
// `start` in Ranked.
std::int64_t DocumentTable::PlaceOf(const Document& document) const {
    Rows rows = m_link.Query(
        "SELECT count(*) FROM documents WHERE collection = ? AND grouping = ? "
        "AND (standing > ? OR (standing = ? AND row < ?))",
        m_collection, document.group, document.standing, document.standing, RowOf(document.id));
    rows.Next();
    return rows.Long(0);
}

} // namespace nd::service

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace nd::service {

/// One use of a prepared statement. It is made ready for the next use when this goes out of scope.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : m_statement(&statement) {}
    Rows(Rows&& other) noexcept;
    ~Rows();

    void Bind(std::int64_t value);
    void Bind(std::string_view value);

    /// Moves to the next row; false when there is none.
    bool Next();
    [[nodiscard]] std::int64_t Long(int column) const;
    [[nodiscard]] int Int(int column) const;
    [[nodiscard]] std::string Text(int column) const;

private:
    SQLite::Statement* m_statement;
    int m_bound = 0;
};

/// SQL text that is known to be a literal, so nothing a caller sent can become part of it.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// A connection to the database, used by one thread at a time. It prepares each statement once.
class Connection {
public:
    Connection(const std::string& file, bool syncToDisk);
    ~Connection();

    template <class... Values>
    [[nodiscard]] Rows Query(Sql sql, const Values&... values) {
        Rows rows{Prepared(sql)};
        (rows.Bind(values), ...);
        return rows;
    }

    /// Runs a statement that gives no rows, and returns how many it changed.
    template <class... Values>
    int Run(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
        return Changes();
    }

    /// Runs several statements, without keeping them prepared.
    void RunScript(Sql script);
    [[nodiscard]] std::int64_t LastInsertedRow() const;
    /// Undoes the open transaction, if there is one.
    void RollBack() noexcept;

private:
    SQLite::Statement& Prepared(Sql sql);
    [[nodiscard]] int Changes() const;

    std::unique_ptr<SQLite::Database> m_database;
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> m_statements;
};

} // namespace nd::service

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nd::service {

/// An engine's prepared statement, used by one Rows at a time.
class Statement {
public:
    virtual ~Statement() = default;

    virtual void Bind(int index, std::int64_t value) = 0;
    virtual void Bind(int index, std::string_view value) = 0;
    /// Runs the statement on the first call; false when there is no further row.
    virtual bool Step() = 0;
    [[nodiscard]] virtual std::int64_t Long(int column) const = 0;
    /// Every value can be read as text, a truth as "1" or "0".
    [[nodiscard]] virtual std::string Text(int column) const = 0;
    /// How many rows the statement changed, once it has run.
    [[nodiscard]] virtual int Changes() const = 0;
    /// Forgets the rows read, ready for the next use.
    virtual void Reset() noexcept = 0;
};

/// One use of a prepared statement. It is made ready for the next use when this goes out of scope.
class Rows {
public:
    explicit Rows(Statement& statement) : m_statement(&statement) {}
    Rows(Rows&& other) noexcept;
    Rows(const Rows&) = delete;
    ~Rows();

    void Bind(std::int64_t value) { m_statement->Bind(++m_bound, value); }
    void Bind(std::string_view value) { m_statement->Bind(++m_bound, value); }

    /// Moves to the next row; false when there is none.
    bool Next() { return m_statement->Step(); }
    [[nodiscard]] std::int64_t Long(int column) const { return m_statement->Long(column); }
    [[nodiscard]] int Int(int column) const { return static_cast<int>(Long(column)); }
    [[nodiscard]] std::string Text(int column) const { return m_statement->Text(column); }
    [[nodiscard]] int Changes() const { return m_statement->Changes(); }

private:
    Statement* m_statement;
    int m_bound = 0;
};

/// SQL text that is known to be a literal, so nothing a caller sent can become part of it. Both engines read it
/// alike: parameters are `?` or `?N`, and an upsert names the key that it may clash on.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// A connection to the database, used by one thread at a time. It prepares each statement once.
class Connection {
public:
    virtual ~Connection() = default;

    template <class... Values>
    [[nodiscard]] Rows Query(Sql sql, const Values&... values) {
        Rows rows{Prepared(sql)};
        (rows.Bind(values), ...);
        return rows;
    }

    /// Runs a statement that gives no rows, and returns how many it changed.
    template <class... Values>
    int Run(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        rows.Next();
        return rows.Changes();
    }

    /// Runs several statements, without keeping them prepared.
    virtual void RunScript(Sql script) = 0;
    /// Undoes the open transaction, if there is one.
    virtual void RollBack() noexcept = 0;

    /// The names of the tables, sorted, but for the engine's own and the migrations'.
    [[nodiscard]] virtual std::vector<std::string> Tables() = 0;
    /// After rows have been stored with numbers of their own, as by a copy, new rows are numbered after them.
    virtual void ContinueNumbering() = 0;

protected:
    virtual Statement& Prepared(Sql sql) = 0;
};

} // namespace nd::service

/*
 * Runs SQL on one PostgreSQL link through libpq and turns its failures into the storage
 * exceptions. Prepared looks a statement up by its SQL or has the server prepare it, after
 * NumberParameters has rewritten the placeholders. A statement is then bound, stepped through its
 * rows and reset for the next use. Results of scripts, preparations and executions pass through
 * Checked, while RollBack ignores its own.
 */
#include "service/storage/postgresql/postgresql_connection.h"

#include <libpq-fe.h>

#include <charconv>
#include <utility>
#include <vector>

#include "service/storage/storage_error.h"

namespace nd::service {

namespace {

/// The type of a truth, from the server's catalog.
constexpr Oid BooleanType = 16;

// A serialization failure and a deadlock: in both the transaction may succeed when run again from
// its start.
bool IsConflict(std::string_view state) {
    return state == "40001" || state == "40P01";
}

/// A lost link, a server shutting down or starting, or one with no room for another connection.
bool IsUnavailable(std::string_view state) {
    return state.starts_with("08") || state == "57P01" || state == "57P02" || state == "57P03" || state == "53300";
}

/// Throws unless `result` is a success; takes it over either way.
PGresult* Checked(PGconn* link, PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    // libpq may return no result at all, for instance when the link is lost; the message then
    // comes from the link and the code stays empty.
    if (result && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)) return result;

    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // Code and message are copied because their text belongs to the result, which is freed before
    // the throw.
    const std::string code = state ? state : "";
    std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(link);
    PQclear(result);
    while (!message.empty() && message.back() == '\n') message.pop_back();
    if (IsConflict(code)) throw DatabaseConflict(message);
    // The link is checked too, as a connection lost midway may give no code.
    if (PQstatus(link) != CONNECTION_OK || IsUnavailable(code)) throw DatabaseUnavailable(message);
    throw std::runtime_error(message);
}

/// Turns the parameters `?` and `?N` into PostgreSQL's `$N`, leaving quoted text alone; counts them in `count`.
std::string NumberParameters(std::string_view sql, int& count) {
    std::string numbered;
    // The quote character now open, or 0 outside quotes. A doubled quote inside a text closes it
    // and opens it again at once, so it needs no case of its own.
    char quote = 0;
    int next = 0;
    for (std::size_t at = 0; at < sql.size(); ++at) {
        const char c = sql[at];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            std::size_t digits = at + 1;
            while (digits < sql.size() && sql[digits] >= '0' && sql[digits] <= '9') ++digits;
            // "a = ? AND b = ?" becomes "a = $1 AND b = $2", while ?3 keeps its number and does
            // not move `next` on.
            const int number = digits > at + 1 ? std::stoi(std::string(sql.substr(at + 1, digits - at - 1))) : ++next;
            // The highest number, not the number of placeholders: ?1, ?2, ?1 needs two values. The
            // caller must start it at 0.
            count = std::max(count, number);
            numbered += '$' + std::to_string(number);
            // The loop's own increment then lands on the character after the digits.
            at = digits - 1;
            continue;
        }
        numbered += c;
    }
    return numbered;
}

} // namespace

// A statement held by the server under a name. It owns its latest result until Reset or
// destruction, and the column readers need a Step that returned true before them.
class PostgresqlConnection::Prepared final : public Statement {
public:
    Prepared(PGconn* link, const char* sql, int number) : m_link(link), m_name("s" + std::to_string(number)) {
        int count = 0;
        const std::string numbered = NumberParameters(sql, count);
        // No parameter types are given, so the server infers them from the SQL; this is why
        // numbers can be sent as text.
        PQclear(Checked(link, PQprepare(link, m_name.c_str(), numbered.c_str(), 0, nullptr)));
        m_values.resize(count);
    }
    ~Prepared() override { PQclear(m_result); }
    Prepared(const Prepared&) = delete;

    // Parameters count from 1, and an index out of range throws.
    void Bind(int index, std::int64_t value) override { m_values.at(index - 1) = std::to_string(value); }
    void Bind(int index, std::string_view value) override {
        // Text parameters end at their first zero byte, which would cut the value short without a word.
        if (value.find('\0') != std::string_view::npos) throw std::invalid_argument("A text holds a zero byte");
        m_values.at(index - 1) = value;
    }

    // The first call executes the statement and receives its whole result; later calls only move
    // on. Two rows give true, true, false, and a command without rows gives false at once.
    bool Step() override {
        if (!m_result) Run();
        return ++m_row < PQntuples(m_result);
    }

    [[nodiscard]] std::int64_t Long(int column) const override {
        const char* text = PQgetvalue(m_result, m_row, column);
        // PostgreSQL writes truths as "t" and "f", which become 1 and 0 here.
        if (PQftype(m_result, column) == BooleanType) return *text == 't';
        std::int64_t value = 0;
        const char* end = text + PQgetlength(m_result, m_row, column);
        // The whole text must be digits, so "12.5" throws instead of reading as 12. A NULL comes
        // as an empty text and reads as 0.
        if (std::from_chars(text, end, value).ptr != end)
            throw std::runtime_error(std::string("Not a whole number: ") + text);
        return value;
    }

    [[nodiscard]] std::string Text(int column) const override {
        if (PQftype(m_result, column) == BooleanType) return Long(column) ? "1" : "0";
        return {PQgetvalue(m_result, m_row, column), static_cast<std::size_t>(PQgetlength(m_result, m_row, column))};
    }

    [[nodiscard]] int Changes() const override { return std::atoi(PQcmdTuples(m_result)); }

    // Drops the result so that the next Step executes again. The bound values stay until they are
    // bound anew.
    void Reset() noexcept override {
        PQclear(std::exchange(m_result, nullptr));
        m_row = -1;
    }

private:
    void Run() {
        // These pointers lead into m_values, which must not change until the call below returns.
        std::vector<const char*> values;
        values.reserve(m_values.size());
        for (const std::string& value : m_values) values.push_back(value.c_str());
        m_result = Checked(m_link, PQexecPrepared(m_link, m_name.c_str(), static_cast<int>(values.size()),
                                                  values.data(), nullptr, nullptr, 0));
        m_row = -1;
    }

    PGconn* m_link;
    std::string m_name;
    std::vector<std::string> m_values;
    PGresult* m_result = nullptr;
    int m_row = -1;
};

PostgresqlConnection::PostgresqlConnection(const std::string& address, bool syncToDisk) {
    // The address comes last, so that what it says wins over these defaults.
    const char* keys[] = {"connect_timeout", "application_name", "dbname", nullptr};
    const char* values[] = {"5", "neverdrop-server", address.c_str(), nullptr};
    // The final 1 lets `dbname` hold a whole connection string, whose settings replace the earlier
    // ones.
    m_link = PQconnectdbParams(keys, values, 1);
    if (PQstatus(m_link) != CONNECTION_OK) {
        std::string message = PQerrorMessage(m_link);
        // A destructor does not run for an object whose constructor throws, so the link is closed
        // here.
        PQfinish(m_link);
        while (!message.empty() && message.back() == '\n') message.pop_back();
        throw DatabaseUnavailable(message);
    }
    // Without this, libpq prints the server's notices to stderr.
    PQsetNoticeProcessor(
        m_link, [](void*, const char*) {}, nullptr);
    // Commits then return before they are on disk: a server crash may lose the latest ones but
    // leaves the data consistent.
    if (!syncToDisk) RunScript("SET synchronous_commit = off");
}

PostgresqlConnection::~PostgresqlConnection() {
    m_statements.clear();
    PQfinish(m_link);
}

void PostgresqlConnection::RunScript(Sql script) {
    PQclear(Checked(m_link, PQexec(m_link, script.text)));
}

void PostgresqlConnection::RollBack() noexcept {
    // The outcome is ignored, as this also runs while another error is being handled.
    if (!Broken()) PQclear(PQexec(m_link, "ROLLBACK"));
}

bool PostgresqlConnection::Broken() const {
    return PQstatus(m_link) != CONNECTION_OK;
}

std::vector<std::string> PostgresqlConnection::Tables() {
    // The "C" collation sorts by bytes, so the order does not depend on the database's locale.
    Rows rows = Query(
        "SELECT tablename FROM pg_tables WHERE schemaname = current_schema() AND tablename != 'migrations'"
        " ORDER BY tablename COLLATE \"C\"");
    std::vector<std::string> tables;
    while (rows.Next()) tables.push_back(rows.Text(0));
    return tables;
}

// Sets both counters past the highest row present, as is needed after rows were inserted with
// their own numbers. With `false` the value set is itself the next one given: a highest row of 7
// gives 8, an empty table 1.
void PostgresqlConnection::ContinueNumbering() {
    RunScript(R"(
        SELECT setval(pg_get_serial_sequence('players', 'row'), coalesce(max(row), 0) + 1, false) FROM players;
        SELECT setval(pg_get_serial_sequence('documents', 'row'), coalesce(max(row), 0) + 1, false) FROM documents;
    )");
}

Statement& PostgresqlConnection::Prepared(Sql sql) {
    // The key is the address of the SQL text, not its content, so the text must stay in place as
    // long as the connection. `class` is needed because the method hides the class of the same
    // name.
    std::unique_ptr<class Prepared>& statement = m_statements[sql.text];
    // If preparing throws, the entry stays empty and the next call tries again under a new name.
    if (!statement) statement = std::make_unique<class Prepared>(m_link, sql.text, ++m_prepared);
    return *statement;
}

} // namespace nd::service

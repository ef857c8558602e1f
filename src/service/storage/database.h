#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "service/storage/connection.h"

namespace nd::service {

enum class Access { Read, Write };

/// Where the records lie.
struct DatabaseOptions {
    /// A postgresql:// address. Empty keeps the records in the SQLite file below.
    std::string address;
    /// Made with its folder when missing. Empty keeps the records in memory.
    std::filesystem::path file;
    /// Waits for the disk before a commit returns. Off, a power cut (not a crash) can lose the latest commits.
    bool syncToDisk = true;
    /// Checks at the start that every index of the SQLite file agrees with its table, not only that its pages hold
    /// together. It reads the whole file.
    bool fullCheck = false;
};

/// The service's records, in one of two engines that read the same SQL.
class Database {
public:
    virtual ~Database() = default;

    /// Runs `work` as one transaction and commits it. When the engine undoes it for clashing with another
    /// transaction, possibly in another process, it runs `work` again from the start, a bounded number of times.
    void Transact(Access access, const std::function<void(Connection&)>& work);

    /// Tables come up to date when the database is opened.
    [[nodiscard]] static std::unique_ptr<Database> Open(const DatabaseOptions& options);

protected:
    friend class Transaction;

    /// A connection on which a transaction has begun.
    virtual Connection& Begin(Access access) = 0;
    /// Commits or undoes the transaction, and takes the connection back. Throws only when a commit fails, after
    /// taking the connection back.
    virtual void End(Connection& link, bool commit) = 0;
};

/// One consistent view of the database. Leaving its scope without Commit undoes every change.
class Transaction {
public:
    Transaction(Database& database, Access access) : m_database(database), m_link(&database.Begin(access)) {}
    Transaction(const Transaction&) = delete;
    ~Transaction();

    [[nodiscard]] Connection& Link() const { return *m_link; }
    void Commit();

private:
    Database& m_database;
    Connection* m_link;
};

} // namespace nd::service

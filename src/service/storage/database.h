#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "service/storage/connection.h"

namespace nd::service {

enum class Access { Read, Write };

/// The service's SQLite file: one writer at a time, and any number of readers beside it.
class Database {
public:
    /// Opens the file and brings its tables up to date. With an empty path the database lives in memory.
    Database(const std::filesystem::path& file, bool syncToDisk);

private:
    friend class Transaction;

    std::unique_ptr<Connection> TakeReader();
    void ReturnReader(std::unique_ptr<Connection> reader);

    std::filesystem::path m_file;
    std::mutex m_writerLock;
    std::unique_ptr<Connection> m_writer;
    std::mutex m_readersLock;
    std::vector<std::unique_ptr<Connection>> m_idleReaders;
};

/// One consistent view of the database. Leaving its scope without Commit undoes every change.
class Transaction {
public:
    Transaction(Database& database, Access access);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    [[nodiscard]] Connection& Link() const { return m_reader ? *m_reader : *m_database.m_writer; }
    void Commit();

private:
    Database& m_database;
    std::unique_lock<std::mutex> m_writing;
    std::unique_ptr<Connection> m_reader;
    bool m_committed = false;
};

} // namespace nd::service

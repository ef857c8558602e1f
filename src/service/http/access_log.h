#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

namespace nd::service {

/// One line for each request. It is given no header, query or body, so no ticket or device id can reach it.
class AccessLog {
public:
    /// Appends to the file; throws when it cannot be opened.
    explicit AccessLog(const std::filesystem::path& file);

    void Write(std::string_view method, std::string_view path, int status, double milliseconds);
    /// Lines are buffered, so that a busy server does not wait for the log.
    void Flush();

private:
    std::mutex m_lock;
    std::ofstream m_file;
};

} // namespace nd::service

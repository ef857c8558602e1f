#include "service/http/access_log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>

#include "base/wall_clock.h"

namespace nd::service {

namespace {

/// A caller chooses these texts, and must not be able to forge a line or fill the disk with them.
std::string Printable(std::string_view text) {
    constexpr std::size_t Longest = 80;
    std::string printable{text.substr(0, Longest)};
    std::replace_if(
        printable.begin(), printable.end(), [](unsigned char c) { return c <= ' ' || c > '~'; }, '?');
    return printable;
}

/// Made first with no rights for others, since the paths and times of players' calls are their own business.
const std::filesystem::path& MadePrivate(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor >= 0) close(descriptor);
    return file;
}

} // namespace

AccessLog::AccessLog(const std::filesystem::path& file) : m_file(MadePrivate(file), std::ios::app) {
    if (!m_file) throw std::runtime_error("Cannot open the access log " + file.string());
}

void AccessLog::Write(std::string_view method, std::string_view path, int status, double milliseconds) {
    const std::string line = fmt::format("{}Z {} {} {} {:.1f}ms\n", WallClock::UtcNow().ToIso(), Printable(method),
                                         Printable(path), status, milliseconds);
    const std::lock_guard guard{m_lock};
    m_file << line;
}

void AccessLog::Flush() {
    const std::lock_guard guard{m_lock};
    m_file.flush();
}

} // namespace nd::service

#pragma once

#include <sys/resource.h>

#include <csignal>

namespace nd {

/// While one stands, a write fails part of the way through, as on a disk that has filled up.
class FullDisk {
public:
    explicit FullDisk(rlim_t roomInBytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit small{roomInBytes, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

} // namespace nd

#pragma once

#include "base/log.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace nd {

/// While one stands, opening a file fails, as when the process has used up its descriptors. Files already open stay
/// usable, so the game keeps running; only what it reads anew is missing.
class NoFreeFiles {
public:
    NoFreeFiles() {
        getrlimit(RLIMIT_NOFILE, &m_limit);
        // The undefined-behaviour sanitizer checks a logged line's buffer the first time by probing memory through a
        // pipe, which needs free descriptors; a line printed while they are free lets it remember that check.
        Log::Warn("Opening files is refused from here on");
        // The next open takes the lowest free number; a limit at that number refuses it and every one after.
        const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowestFree >= 0) close(lowestFree);
        const rlimit none{static_cast<rlim_t>(lowestFree), m_limit.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
    }

    ~NoFreeFiles() { setrlimit(RLIMIT_NOFILE, &m_limit); }

    NoFreeFiles(const NoFreeFiles&) = delete;
    NoFreeFiles& operator=(const NoFreeFiles&) = delete;

private:
    rlimit m_limit{};
};

} // namespace nd

#include <spawn.h>

#include <cerrno>

// A page starts no programs: where the desktop would hand a reminder to its notifier, the browser says no.
extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
    return ENOSYS;
}

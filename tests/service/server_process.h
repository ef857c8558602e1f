#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/files.h"
#include "base/package.h"
#include "base/text.h"

namespace nd::service {

/// The real neverdrop-server, on a free port, and allowed as many open files as the system lets it have or as given.
class ServerProcess {
public:
    explicit ServerProcess(const Files::Path& data, int mostFiles = 0, const std::vector<std::string>& flags = {}) {
        const std::string program = Package::Root() / "../../bin/neverdrop-server";
        const std::string limit = Format(R"(ulimit -n {} && exec "$0" "$@")", mostFiles);
        std::vector<const char*> arguments{program.c_str(), "--port", "0", "--data", data.c_str()};
        for (const std::string& flag : flags) arguments.push_back(flag.c_str());
        arguments.push_back(nullptr);
        if (mostFiles > 0) arguments.insert(arguments.begin(), {"/bin/sh", "-c", limit.c_str()});
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int error =
            posix_spawn(&m_pid, arguments[0], &actions, nullptr, const_cast<char**>(arguments.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);

        char line[200] = {};
        const bool announced = error == 0 && read(output[0], line, sizeof line - 1) > 0;
        close(output[0]);
        if (!announced) throw std::runtime_error("The server did not start");
        port = ParseInt(Trim(Split(line, ':').back())).value();
    }
    ~ServerProcess() {
        if (m_pid != 0) Stop(SIGKILL);
    }

    /// Waits up to five seconds for the server to hold no more files than `count`, and gives how many it holds.
    [[nodiscard]] int SettlesAt(int count) const {
        for (int wait = 0; wait < 500 && OpenFiles() > count; ++wait) usleep(10'000);
        return OpenFiles();
    }

    /// Gives the status of wait(): 0 after a clean exit, and -1 when it did not end in time and was killed.
    int Stop(int signal, std::chrono::seconds patience = std::chrono::seconds(60)) {
        kill(m_pid, signal);
        const auto deadline = std::chrono::steady_clock::now() + patience;
        int status = -1;
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            usleep(10'000);
        }
        m_pid = 0;
        return status;
    }

    [[nodiscard]] int OpenFiles() const {
        return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator(Format("/proc/{}/fd", m_pid)),
                                                      std::filesystem::directory_iterator()));
    }

    [[nodiscard]] double CpuSeconds() const {
        const std::string stat = Files::Read(Format("/proc/{}/stat", m_pid)).value();
        // The fields after the program's name, from the state on; user and system time are the 12th and 13th.
        const std::vector<std::string> fields = Split(stat.substr(stat.rfind(')') + 2), ' ');
        const double ticks = ParseInt64(fields.at(11)).value() + ParseInt64(fields.at(12)).value();
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// Sets the number of files it may open from now on.
    void LimitFiles(int most) const {
        rlimit limit{};
        prlimit(m_pid, RLIMIT_NOFILE, nullptr, &limit);
        limit.rlim_cur = most;
        prlimit(m_pid, RLIMIT_NOFILE, &limit, nullptr);
    }

    int port = 0;

private:
    pid_t m_pid = 0;
};

} // namespace nd::service

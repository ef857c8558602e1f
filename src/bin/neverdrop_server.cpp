/*
 * Runs the game's service, or copies its database and exits. main parses the flags into one Flags
 * value and hands it to Copy or to Serve, which complete it: PlaceDatabase settles where the
 * records lie and, when serving, ReadPem loads the TLS files. Serve then builds the service, the
 * access log and the HTTP server in that order and waits for a stop signal, flushing the log about
 * once a second. Standard exceptions from either task come back to main, are logged and give exit
 * code 1.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

#include "base/files.h"
#include "base/log.h"
#include "service/http/access_log.h"
#include "service/http/http_server.h"
#include "service/service.h"
#include "service/storage/database_copy.h"

namespace {

using namespace nd;
using namespace nd::service;

struct Flags {
    std::filesystem::path dataFolder = "server-data";
    std::string database;
    std::string copyInto;
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    ServiceOptions service;
    HttpOptions http{.port = 8080};
};

void DeclareFlags(CLI::App& app, Flags& flags) {
    // Options copy these defaults when they are added, so this line has to come first for the help
    // to show each preset value.
    app.option_defaults()->always_capture_default();
    app.add_option("--port", flags.http.port, "Port to listen on; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--connections-per-address", flags.http.connectionsPerAddress,
                   "Most connections that one address may hold; 0 for no cap")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--proxy", flags.http.proxy,
                   "Address of a proxy in front: not capped, and its calls count for the client in X-Forwarded-For");
    app.add_option("--address", flags.http.address, "Address to listen on; 0.0.0.0 opens it to the network");
    app.add_option("--data", flags.dataFolder, "Folder of the access log, and of the SQLite database by default");
    app.add_option("--database", flags.database,
                   "A postgresql://USER@HOST/NAME address, or a SQLite file; by default DATA/TITLE.db");
    app.add_option("--copy-into", flags.copyInto,
                   "Copies every record of the database into this empty one (an address or a file), checks the copy "
                   "and exits, serving nothing");
    app.add_option("--title", flags.service.title, "The title to answer for")
        ->check(CLI::IsMember({"Development", "QA", "Production"}));
    app.add_option("--web", flags.http.webFolder, "Serve the browser edition from this folder, beside /v1/")
        ->check(CLI::ExistingDirectory);
    app.add_option("--seed", flags.service.seed, "Makes player ids and rolls repeatable");
    auto* certificate = app.add_option("--certificate", flags.certificateFile, "PEM certificate chain; turns TLS on");
    auto* key = app.add_option("--key", flags.keyFile, "PEM private key of the certificate");
    // Each needs the other, so a certificate without its key, or a key alone, already fails in the
    // parse.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    app.add_flag("--full-check", flags.service.fullCheck,
                 "Check every index of the database against its table before serving; slower than the usual check");
    app.add_flag("--honour-purchases", flags.service.honourPurchases,
                 "Grant stand-in real-money purchases, for which nobody pays");
    app.add_flag("--honour-identities", flags.service.honourOutsideIdentities,
                 "Accept stand-in social-network and games-service identities unverified");
}

std::string ReadPem(const std::filesystem::path& file) {
    // No path means no TLS and gives an empty text; a named file that is missing or empty must
    // throw, or it would look the same.
    if (file.empty()) return {};
    std::optional<std::string> text = Files::Read(file);
    if (!text || text->empty()) throw std::runtime_error("Cannot read " + file.string());
    return *text;
}

bool IsAddress(std::string_view database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

// Fills in the address or the file and leaves the other as it was. It needs the parsed title: with
// QA and no other flag the file is server-data/QA.db.
void PlaceDatabase(Flags& flags) {
    if (IsAddress(flags.database)) {
        flags.service.databaseAddress = flags.database;
    } else {
        flags.service.databaseFile = flags.database.empty() ? flags.dataFolder / (flags.service.title + ".db")
                                                            : std::filesystem::path(flags.database);
    }
}

// Takes its own copy of the flags because it uses them twice, first to open the source and then,
// rewritten, to open the target.
void Copy(Flags flags) {
    PlaceDatabase(flags);
    const std::filesystem::path& file = flags.service.databaseFile;
    if (!file.empty() && !std::filesystem::exists(file))
        throw std::runtime_error("There is no database at " + file.string());
    const std::unique_ptr<Database> from =
        Database::Open({flags.service.databaseAddress, flags.service.databaseFile, true});
    flags.database = flags.copyInto;
    // PlaceDatabase clears nothing, so the source's address would otherwise remain beside a target
    // that is a file.
    flags.service.databaseAddress.clear();
    PlaceDatabase(flags);
    const std::unique_ptr<Database> to =
        Database::Open({flags.service.databaseAddress, flags.service.databaseFile, true});
    CopyDatabase(*from, *to,
                 [](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); });
}

/// Blocks the stop signals before any thread exists, so that they reach only the thread that waits for them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // New threads inherit this mask, and a blocked signal stays pending until sigtimedwait
    // collects it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// The stand-ins' word is fine for testing, but on the real title it gives away goods and accounts.
void WarnOfTrustedStandIns(const ServiceOptions& options) {
    if (options.title != "Production") return;
    if (options.honourPurchases) {
        Log::Warn("--honour-purchases on Production grants every real-money purchase that a client claims, unpaid");
    }
    if (options.honourOutsideIdentities) {
        Log::Warn(
            "--honour-identities on Production lets a client log in as any social-network or games-service "
            "player it names");
    }
}

/// Serves until a stop signal comes, and names it.
const char* Serve(Flags flags) {
    // Comes first, since a thread started before it would still take the signals and end the
    // process by their default action.
    const sigset_t stopSignals = BlockStopSignals();
    WarnOfTrustedStandIns(flags.service);
    flags.http.certificate = ReadPem(flags.certificateFile);
    flags.http.privateKey = ReadPem(flags.keyFile);
    PlaceDatabase(flags);
    // The access log and the default database lie in this folder, so it must exist before either
    // is opened. A folder that is already there is no error.
    std::filesystem::create_directories(flags.dataFolder);

    Service service{flags.service};
    AccessLog accessLog{flags.dataFolder / "access.log"};
    // The server gets a pointer to the log, so the log is declared before the server and destroyed
    // after it.
    flags.http.accessLog = &accessLog;
    const HttpServer server{service, flags.http};
    std::printf("Serving %s on %s\n", flags.service.title.c_str(), server.Url().c_str());
    // Through a pipe stdout is buffered, and a program waiting for this line would not see it yet.
    std::fflush(stdout);

    const timespec flushPeriod{.tv_sec = 1};
    // A timeout gives -1 and flushes the log; a stop signal gives its number and ends the loop.
    int signal = -1;
    while ((signal = sigtimedwait(&stopSignals, nullptr, &flushPeriod)) < 0) accessLog.Flush();
    // The set holds two signals, so what is not SIGINT is SIGTERM. The literals outlive the locals
    // destroyed on return.
    return signal == SIGINT ? "Ctrl-C" : "SIGTERM";
}

} // namespace

// Before the try, only a mistake in declaring the flags throws, and that should stop the program at once.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    Flags flags;
    CLI::App app{"The Never Drop service, for many players", "neverdrop-server"};
    DeclareFlags(app, flags);
    CLI11_PARSE(app, argc, argv);

    try {
        if (!flags.copyInto.empty()) {
            Copy(std::move(flags));
            return 0;
        }
        // Said once the server is gone, so that the line means every connection is closed and the log written.
        const char* stoppedBy = Serve(std::move(flags));
        std::printf("Stopped by %s\n", stoppedBy);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
    return 0;
}

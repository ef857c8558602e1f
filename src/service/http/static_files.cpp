/*
 * Turns a browser's request for a file into a status, headers and a body. Serve finds the file
 * inside the folder, answers 304 without reading it when the browser's tag still matches, and
 * otherwise reads the file or its gzip copy. Nothing but the folder is kept between calls.
 */
#include "service/http/static_files.h"

#include <fmt/format.h>

#include <chrono>

#include "base/files.h"
#include "base/text.h"

namespace nd::service {
namespace {

namespace fs = std::filesystem;

FileReply Refusal(int status, std::string_view text) {
    return {status, std::string{text} + "\n", {{"Content-Type", "text/plain; charset=utf-8"}}};
}

/// Changes with the file's size and time, so that a browser's kept copy is never taken for a newer file.
std::string TagOf(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    const auto time = fs::last_write_time(file, error).time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(time).count();
    // A file of 255 bytes changed 4096 microseconds after the clock's epoch gets "ff-1000". The
    // quotes are part of the tag, as the ETag header requires them.
    return fmt::format("\"{:x}-{:x}\"", size, static_cast<std::uint64_t>(micros));
}

bool Matches(std::string_view ifNoneMatch, std::string_view tag) {
    for (const std::string& candidate : Split(ifNoneMatch, ',')) {
        const std::string trimmed = Trim(candidate);
        std::string_view strong = trimmed;
        // A weak mark does not matter here: W/"ff-1000" still matches "ff-1000".
        if (strong.starts_with("W/")) strong.remove_prefix(2);
        if (strong == tag || strong == "*") return true;
    }
    return false;
}

/// A gzip copy counts only while it is not older than the file it stands for.
bool HasFreshCopy(const fs::path& file, const fs::path& copy) {
    std::error_code error;
    return Files::Exists(copy) && fs::last_write_time(copy, error) >= fs::last_write_time(file, error) && !error;
}

} // namespace

StaticFiles::StaticFiles(fs::path folder) : m_folder(std::move(folder)) {}

FileReply StaticFiles::Serve(const FileRequest& request) const {
    if (request.method != "GET" && request.method != "HEAD") {
        FileReply reply = Refusal(405, "Only GET and HEAD");
        reply.headers.emplace_back("Allow", "GET, HEAD");
        return reply;
    }
    // Without its leading slashes the path is relative to the folder: "//js/app.js" becomes
    // "js/app.js", and "/" becomes empty and means index.html.
    std::string_view path = request.path;
    while (path.starts_with('/')) path.remove_prefix(1);
    const std::optional<fs::path> file = Files::JoinInside(m_folder, path.empty() ? "index.html" : path);
    if (!file || !Files::Exists(*file)) return Refusal(404, "Not found");

    FileReply reply;
    // Taken before the body is read: if the file changes in between, the new body goes out with
    // the old tag, and the browser's next request fetches it again.
    const std::string tag = TagOf(*file);
    reply.headers = {{"Content-Type", std::string{ContentTypeOf(*file)}},
                     {"ETag", tag},
                     {"Cache-Control", "no-cache"},
                     {"Vary", "Accept-Encoding"},
                     {"X-Content-Type-Options", "nosniff"}};
    if (Matches(request.ifNoneMatch, tag)) {
        reply.status = 304;
        return reply;
    }
    // The copy of app.js is app.js.gz, while the Content-Type above still comes from app.js.
    const fs::path copy = file->string() + ".gz";
    const bool compressed = TakesGzip(request.acceptEncoding) && HasFreshCopy(*file, copy);
    std::optional<std::string> body = Files::Read(compressed ? copy : *file);
    if (!body) return Refusal(404, "Not found");
    reply.body = std::move(*body);
    if (compressed) reply.headers.emplace_back("Content-Encoding", "gzip");
    return reply;
}

std::string_view ContentTypeOf(const fs::path& file) {
    static const std::vector<std::pair<std::string_view, std::string_view>> Types{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".wasm", "application/wasm"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".txt", "text/plain; charset=utf-8"},
        {".webmanifest", "application/manifest+json"},
    };
    // Only the last extension counts, in upper or lower case: "A.HTML" is a page, while "a.tar.gz"
    // looks up ".gz" and falls through to the plain byte stream.
    const std::string extension = ToLower(file.extension().string());
    for (const auto& [known, type] : Types) {
        if (extension == known) return type;
    }
    return "application/octet-stream";
}

bool TakesGzip(std::string_view acceptEncoding) {
    // The first gzip entry decides, and "*" does not stand for it. In "br, gzip;q=0.5" br is
    // skipped, and 0.5 is above 0, so gzip is taken.
    for (const std::string& entry : Split(acceptEncoding, ',')) {
        const std::vector<std::string> parts = Split(entry, ';');
        if (ToLower(Trim(parts.front())) != "gzip") continue;
        // "gzip;q=0" refuses it.
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const std::string weight = Trim(parts[i]);
            // A weight that cannot be read as a number counts as 1, so it does not refuse gzip.
            if (weight.starts_with("q=") && ParseDouble(weight.substr(2)).value_or(1) <= 0) return false;
        }
        return true;
    }
    return false;
}

} // namespace nd::service

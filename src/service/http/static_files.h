#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nd::service {

/// What a browser asked of a static file.
struct FileRequest {
    std::string_view method;
    /// As the request gives it, percent escapes already undone.
    std::string_view path;
    std::string_view acceptEncoding;
    std::string_view ifNoneMatch;
};

struct FileReply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

/// Serves the files of one folder, such as the browser edition, to browsers. A path that leads outside the folder,
/// by ".." or by a link, is not found. A file is sent compressed where a gzip copy lies beside it and the browser
/// takes it, and each reply may be kept by the browser if it asks again first.
class StaticFiles {
public:
    explicit StaticFiles(std::filesystem::path folder);

    [[nodiscard]] FileReply Serve(const FileRequest& request) const;

private:
    std::filesystem::path m_folder;
};

/// The Content-Type header of a file, by its extension.
[[nodiscard]] std::string_view ContentTypeOf(const std::filesystem::path& file);
/// Whether an Accept-Encoding header takes gzip.
[[nodiscard]] bool TakesGzip(std::string_view acceptEncoding);

} // namespace nd::service

#include "base/files.h"

#include "base/log.h"
#include "base/text.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

namespace nd::Files {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    return true;
}

std::optional<std::string> ReadAll(int descriptor) {
    std::string contents;
    char block[1 << 16];
    while (const ssize_t count = read(descriptor, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) contents.append(block, count);
    }
    return contents;
}

} // namespace

bool Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::optional<std::string> Read(const Path& file) {
    const int descriptor = Exists(file) ? open(file.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> contents = ReadAll(descriptor);
    close(descriptor);
    return contents;
}

bool Replace(const Path& file, std::string_view contents) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    // The bytes must be on the disk before the name points at them.
    const bool replaced = descriptor >= 0 && WriteAll(descriptor, contents) && fdatasync(descriptor) == 0 &&
                          rename(draft.c_str(), file.c_str()) == 0;
    if (!replaced) Log::Error(Format("Could not write {0}: {1}", file, std::generic_category().message(errno)));
    if (descriptor >= 0) {
        close(descriptor);
        if (!replaced) unlink(draft.c_str());
    }
    return replaced;
}

bool Remove(const Path& file) {
    std::error_code error;
    fs::remove(file, error);
    return !error;
}

void SetAside(const Path& file) {
    // A file set aside before is kept too.
    Path aside = file.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) aside = Format("{0}.damaged-{1}", file.string(), copy);
    std::error_code error;
    fs::rename(file, aside, error);
    Log::Error(error ? Format("{0} is damaged and could not be set aside: {1}", file, error.message())
                     : Format("{0} is damaged and was set aside as {1}", file, aside.filename()));
}

std::optional<Path> JoinInside(const Path& folder, std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return std::nullopt;
    std::error_code error;
    const Path root = fs::weakly_canonical(folder, error);
    if (error) return std::nullopt;
    // Normalised first: a ".." after a missing folder would otherwise hide the links behind it.
    const Path joined = fs::weakly_canonical((root / path).lexically_normal(), error);
    const Path relative = joined.lexically_relative(root);
    if (error || relative.empty() || relative == "." || *relative.begin() == "..") return std::nullopt;
    return joined;
}

std::vector<std::string> List(const Path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (Exists(entry->path())) files.push_back(entry->path().lexically_relative(folder).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "neverdrop-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    m_root = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

} // namespace nd::Files

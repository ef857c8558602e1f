#include "platform/data_folder.h"

#include "base/files.h"
#include "base/text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace nd::platform {
namespace {

namespace fs = std::filesystem;

fs::path openFolder;
/// The system drops the lock with the process, however that ends.
int lockDescriptor = -1;

fs::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

int Lock(const fs::path& folder) {
    const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        const std::string reason = std::generic_category().message(errno);
        throw std::runtime_error(Format("Cannot write to the data folder {0}: {1}", folder, reason));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(Format("Never Drop is already running with the data folder {0}", folder));
    }
    return descriptor;
}

} // namespace

fs::path DataFolder::Standard() {
    const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : PathFromEnvironment("HOME") / ".local/share") / "neverdrop";
}

void DataFolder::Open(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const int descriptor = Lock(folder);
    if (lockDescriptor >= 0) close(lockDescriptor);
    lockDescriptor = descriptor;
    openFolder = fs::absolute(folder);
}

const fs::path& DataFolder::Root() {
    if (!openFolder.empty()) return openFolder;
    static const Files::TemporaryFolder temporary;
    return temporary.Root();
}

std::string DataFolder::PersistentDataPath() {
    return Root() / "files";
}

} // namespace nd::platform

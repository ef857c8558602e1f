#include "platform/data_folder.h"

#include "base/files.h"
#include "base/process_state.h"
#include "base/text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace nd::platform {
namespace {

namespace fs = std::filesystem;

fs::path openFolder;
/// The system drops the lock with the process, however that ends.
int lockDescriptor = -1;
/// Lets go of the folder, so that the next run may take it again.
const StartState folderAtStart{[] {
                                   if (lockDescriptor >= 0) close(std::exchange(lockDescriptor, -1));
                                   openFolder.clear();
                               },
                               [] { return lockDescriptor < 0 && openFolder.empty(); }};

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
    // A run that opens none gets a folder of its own, which goes with the run.
    static std::optional<Files::TemporaryFolder> temporary;
    static const StartState temporaryAtStart{[] { temporary.reset(); }, [] { return !temporary; }};
    if (!temporary) temporary.emplace();
    return temporary->Root();
}

std::string DataFolder::PersistentDataPath() {
    return Root() / "files";
}

} // namespace nd::platform

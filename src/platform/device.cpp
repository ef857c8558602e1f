#include "platform/device.h"

#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/text.h"
#include "platform/data_folder.h"
#include "platform/web_address.h"

#include <SDL_clipboard.h>
#include <SDL_cpuinfo.h>
#include <SDL_misc.h>
#include <sys/utsname.h>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace nd::platform {
namespace {

constexpr int IdBytes = 16;

std::vector<std::string> openedLinks;
const StartState openedLinksAtStart{openedLinks};
std::string ownClipboard;
const StartState ownClipboardAtStart{ownClipboard};

std::string_view UserLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

#ifdef __EMSCRIPTEN__
/// In gigabytes; 0 where the browser does not tell.
EM_JS(double, BrowserGigabytes, (), { return navigator.deviceMemory || 0; });
#endif

int MemoryMegabytes() {
#ifdef __EMSCRIPTEN__
    // In a page SDL tells the most that the page's own heap may grow to, which is no device's memory.
    return MegabytesOfBrowser(BrowserGigabytes());
#else
    return SDL_GetSystemRAM();
#endif
}

DeviceFacts Measure() {
    utsname system{};
    uname(&system);
    return {.model = Format("Desktop {0}", system.machine),
            .operatingSystem = Format("{0} {1}", system.sysname, system.release),
            .language = LanguageOfLocale(UserLocale()),
            .memoryMegabytes = MemoryMegabytes(),
            .processorCount = SDL_GetCPUCount()};
}

bool IsId(std::string_view text) {
    return text.size() == 2 * std::size_t{IdBytes} &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// Losing the id loses the account, so it is kept twice, and a damaged copy is mended from the other.
std::string LoadOrMakeId(const Files::Path& file) {
    const Files::Path spare = file.string() + ".spare";
    const auto read = [](const Files::Path& copy) { return Trim(Files::Read(copy).value_or("")); };
    std::string id = IsId(read(file)) ? read(file) : read(spare);
    if (!IsId(id)) id = Crypto::RandomToken(IdBytes);
    for (const Files::Path& copy : {file, spare}) {
        if (read(copy) == id) continue;
        if (Files::Exists(copy)) Files::SetAside(copy);
        Files::Replace(copy, id + "\n");
    }
    return id;
}

} // namespace

DeviceFacts& Device::Facts() {
    // Measured again in each run, as a run may set the language.
    static std::optional<DeviceFacts> facts;
    static const StartState factsAtStart{[] { facts.reset(); }, [] { return !facts; }};
    if (!facts) facts = Measure();
    return *facts;
}

std::string Device::UniqueId() {
    // Remembered, so that the id holds for the run even when the disk refuses it.
    static std::map<Files::Path, std::string> idOfFolder;
    static const StartState idOfFolderAtStart{idOfFolder};
    std::string& id = idOfFolder[DataFolder::Root()];
    if (id.empty()) id = LoadOrMakeId(DataFolder::Root() / "device-id");
    return id;
}

bool Device::OpenLink(std::string_view address) {
    if (!IsWebAddress(address) && !address.starts_with("mailto:")) {
        Log::Warn(Format("Not opening \"{0}\": it is neither a web nor a mail address", address));
        return false;
    }
    openedLinks.emplace_back(address);
    return !Facts().hasDesktop || SDL_OpenURL(openedLinks.back().c_str()) == 0;
}

const std::vector<std::string>& Device::OpenedLinks() {
    return openedLinks;
}

void Device::SetClipboard(std::string_view text) {
    ownClipboard = text;
    if (Facts().hasDesktop) SDL_SetClipboardText(ownClipboard.c_str());
}

std::string Device::Clipboard() {
    if (!Facts().hasDesktop) return ownClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

int MegabytesOfBrowser(double toldGigabytes) {
    constexpr int UntoldMegabytes = 4096;
    return toldGigabytes > 0 ? static_cast<int>(std::lround(toldGigabytes * 1024)) : UntoldMegabytes;
}

std::string LanguageOfLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name.empty() || name == "C" || name == "POSIX" ? "en" : Replace(name, "_", "-");
}

} // namespace nd::platform

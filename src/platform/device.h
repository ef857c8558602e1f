#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nd::platform {

struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    /// Such as "en" or "pt-BR"; empty when unknown.
    std::string language;
    int memoryMegabytes = 0;
    int processorCount = 1;
    /// Set by the programs that carry the developer tools.
    bool isDebugBuild = false;
    /// Whether links and the clipboard reach the user's desktop. Only the windowed game sets it.
    bool hasDesktop = false;
};

/// The machine that the game runs on. Main thread only.
class Device {
public:
    /// Measured on first use. Programs and tests may overwrite what they want to pretend.
    static DeviceFacts& Facts();

    /// The player's account hangs on this id, so it has a file of its own that wiping the preferences leaves alone.
    static std::string UniqueId();

    /// Opens a web or mail address in the user's own program. Anything else is refused.
    static bool OpenLink(std::string_view address);
    /// Every address that OpenLink accepted, oldest first.
    static const std::vector<std::string>& OpenedLinks();

    static void SetClipboard(std::string_view text);
    static std::string Clipboard();
};

/// The memory that a browser tells of, in megabytes, from its `navigator.deviceMemory`: gigabytes rounded to a power
/// of two and at most 8. A browser that keeps it to itself (0) counts as a phone of the common size, above the low
/// devices' 2 GB, since most of those that keep it run on phones of 3 GB or more.
int MegabytesOfBrowser(double toldGigabytes);

/// "pt_BR.UTF-8" gives "pt-BR". The neutral locales, and none at all, give "en".
std::string LanguageOfLocale(std::string_view locale);

} // namespace nd::platform

/*
 * Keeps the reminders in one list in memory and mirrors it in a JSON file in the data folder. The
 * list is loaded when it is first needed, and a change to it writes the whole file again at once.
 * Delivery copies the due entries, takes them off through Cancel and hands each to a desktop
 * command.
 */
#include "platform/notifications/notification_center.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "base/files.h"
#include "base/process_state.h"
#include "base/wall_clock.h"
#include "platform/data_folder.h"
#include "platform/device.h"

namespace nd::platform {
namespace {

using Notifications = std::vector<LocalNotification>;

std::filesystem::path ScheduleFile() {
    return DataFolder::Root() / "notifications.json";
}

// A missing file counts as an empty schedule. Text that does not parse also gives an empty one,
// but the file is set aside first.
Notifications Load() {
    const std::optional<std::string> text = Files::Read(ScheduleFile());
    const std::optional<Notifications> stored = text ? ParseRecord<Notifications>(*text) : Notifications{};
    if (!stored) Files::SetAside(ScheduleFile());
    return stored.value_or(Notifications{});
}

/// Read from the data folder in each run.
Notifications& TheSchedule() {
    // The optional tells "not loaded yet" from "loaded and empty", so an empty schedule is not
    // read from the disk again and again.
    static std::optional<Notifications> schedule;
    static const StartState scheduleAtStart{[] { schedule.reset(); }, [] { return !schedule; }};
    if (!schedule) schedule = Load();
    return *schedule;
}

void Save() {
    Files::Replace(ScheduleFile(), ToJson(TheSchedule()).Dump());
}

void ShowOnDesktop(LocalNotification notification) {
    if (!Device::Facts().hasDesktop) return;
    // The texts are arguments after "--": no shell reads them, and they cannot pass for options.
    std::string program = "notify-send", name = "--app-name=Never Drop", endOfOptions = "--";
    // posix_spawnp wants writable strings and a null at the end, hence the copy of the
    // notification and the local strings.
    char* const arguments[] = {
        program.data(), name.data(), endOfOptions.data(), notification.title.data(), notification.message.data(),
        nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return;
    // Somebody has to wait for the child, or it stays behind as a zombie once it ends. A detached
    // thread does so without holding up the caller.
    std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
}

} // namespace

void NotificationCenter::Schedule(LocalNotification notification) {
    // Erasing first keeps ids unique. A replaced reminder moves to the end of the list.
    std::erase_if(TheSchedule(), [&](const LocalNotification& other) { return other.id == notification.id; });
    TheSchedule().push_back(std::move(notification));
    Save();
}

void NotificationCenter::Cancel(int id) {
    // An unknown id changes nothing, so the file is not written.
    if (std::erase_if(TheSchedule(), [id](const LocalNotification& other) { return other.id == id; }) > 0) Save();
}

void NotificationCenter::CancelAll() {
    if (!std::exchange(TheSchedule(), {}).empty()) Save();
}

// This is the live list, not a copy: the next Schedule, Cancel or DeliverDue may move or remove
// its elements.
const Notifications& NotificationCenter::Scheduled() {
    return TheSchedule();
}

Notifications NotificationCenter::DeliverDue() {
    Notifications due;
    for (const LocalNotification& notification : TheSchedule()) {
        if (notification.due <= WallClock::UtcNow()) due.push_back(notification);
    }
    // A second loop over copies, because Cancel erases from the list that the first loop walks.
    for (const LocalNotification& notification : due) {
        Cancel(notification.id);
        ShowOnDesktop(notification);
    }
    return due;
}

} // namespace nd::platform

#pragma once

#include "game/prelude.h"

#include <filesystem>

namespace QovGameLogic {

struct LaunchOptions {
    /// Empty means the user's standard data folder.
    std::filesystem::path dataFolder;
    /// "online", "offline", "spectacle" or "offline-spectacle".
    std::string edition = "online";
    /// Empty means the built-in service.
    std::string serverUrl;
    /// The service's title; empty means the edition's own.
    std::string title;
    /// Empty means the stored choice, else the device's.
    std::string language;
    std::optional<std::uint64_t> seed;
    /// The picture's quality rises no higher than this level, whatever the device. For tests on a software GL that
    /// cannot carry the best at speed; a player's device chooses its own.
    std::optional<int> highestQuality;
    /// Replies arrive on the frame after their request, in order, and no sound device is opened.
    bool lockStep = false;
    /// Opens the developer tools of a program that has them.
    bool development = false;
    /// Off, a new player goes straight to the main menu and is taught nothing.
    bool lessons = true;
    /// Opened in place of the logo, for development.
    std::string firstScene;
    /// Loaded over the first scene: the developer tools that stay for the whole run.
    std::vector<std::string> toolScenes;
};

/// The editions that --edition names, and what each of them is, for a program's help.
inline const std::vector<std::string> Editions = {"online", "offline", "spectacle", "offline-spectacle"};
inline constexpr const char* EditionsHelp =
    "online plays on a service, offline without one; spectacle is the kiosk edition (short rounds, an idle restart), "
    "offline-spectacle the kiosk without a service";

/// Sets up the platform and the persistent objects, and asks for the first scene. Throws std::runtime_error, with one
/// line for the player, when the game cannot start.
void Boot(const LaunchOptions& options);

} // namespace QovGameLogic

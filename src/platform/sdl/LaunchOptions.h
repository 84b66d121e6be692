#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/FrontEndSettings.h"

namespace rw::platform::sdl {

// A tap on a shown control (a button, a tab …) by its object's name, before frame `frame` (counted from 0)
// is run.
struct ScheduledPress {
    std::string control;
    int frame = 0;

    bool operator==(const ScheduledPress&) const = default;
};

// The `ringward` command line. --data-dir is left to Paths, which reads the same arguments.
struct LaunchOptions {
    bool headless = false;
    bool version = false;
    bool help = false;
    std::string helpText;  // every option with its default
    int frames = -1;       // below zero: run until the player quits
    std::string screenshot;
    std::string settingsFile;
    std::optional<std::string> fontRegular;
    std::optional<std::string> fontBold;
    std::optional<std::string> fontCjk;
    std::optional<std::string> locale;
    std::optional<int> windowWidth;
    std::optional<int> windowHeight;
    std::optional<std::string> renderer;
    std::string configUrl;       // the remote configuration document; empty, the bundled one
    std::string analyticsUrl{};  // the analytics server besides the file; empty, none
    std::vector<ScheduledPress> presses;
    std::vector<std::string> errors;  // the line for the first argument that could not be used

    static LaunchOptions Parse(int argc, const char* const argv[]);
    // The settings file's values with the flags given on the command line laid over them.
    FrontEndSettings Settings() const;
};

}  // namespace rw::platform::sdl

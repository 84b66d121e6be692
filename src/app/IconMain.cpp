// Writes the home-screen icon of the browser build as a PNG: ringward-icon --size N [--maskable] --out FILE.
#include <CLI/CLI.hpp>

#include <string>

#include "platform/sdl/AppIcon.h"
#include "platform/sdl/PngWriter.h"

int main(int argc, char* argv[]) {
    CLI::App cli{"Draws the Ringward icon"};
    int size = 192;
    bool maskable = false;
    std::string out;
    cli.add_option("--size", size, "side in pixels")->check(CLI::Range(16, 2048));
    cli.add_flag("--maskable", maskable, "full-bleed, for launchers that cut their own shape");
    cli.add_option("--out", out, "the PNG to write")->required();
    CLI11_PARSE(cli, argc, argv);
    const std::vector<uint8_t> rgba = rw::platform::sdl::AppIcon::Render(size, maskable);
    if (rgba.empty() || !rw::platform::sdl::PngWriter::Write(out, size, size, rgba)) return 1;
    return 0;
}

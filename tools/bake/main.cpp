/*
 * Reads the command line, then bakes data, pictures and sound in turn into one oven, with a second
 * oven for contact sheets and proofs. An exception from any stage ends the run with its message on
 * stderr and exit code 1, so the stages after it and the sweeps do not happen.
 */
#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/data/BakeData.h"
#include "bake/pictures/BakePictures.h"
#include "bake/sound/BakeSound.h"

namespace {

/// librsvg takes a buffer the size of the picture for every translucent shape. If each comes from the kernel
/// and goes back to it, a bake takes twice as long.
void keepFreedMemory() {
    // Blocks below 32 MiB now come from the heap, and its free top is kept until it exceeds 512
    // MiB.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
}

}  // namespace

int main(int argc, char** argv) {
    bake::Selection selection{.root = "."};
    std::filesystem::path out = "build";
    unsigned threads = std::thread::hardware_concurrency();
    bool wantsSheets = false;

    CLI::App app("Bakes the game's assets from the text sources under art/, sound/ and data/.");
    app.add_option("areas", selection.areas, "Bake only these folders, such as art/menu or sound");
    app.add_option("--sources", selection.root, "The folder that holds art/, sound/ and data/");
    app.add_option("--out", out, "The build folder; assets go to assets/iPhone inside it");
    app.add_option("-j,--jobs", threads, "How many jobs run side by side");
    app.add_flag("--sheet", wantsSheets,
                 "Also write contact sheets and proofs to sheets/ in the build folder");
    CLI11_PARSE(app, argc, argv);

    keepFreedMemory();
    try {
        selection.check();
        bake::Oven oven(out / "assets/iPhone", out / "assets/baked.json", threads);
        bake::Oven sheets(out / "sheets", out / "assets/sheets.json", threads);
        bake::bakeData(oven, selection);
        bake::bakePictures(oven, selection, wantsSheets ? &sheets : nullptr);
        bake::bakeSound(oven, selection);
        // A partial bake tells the oven nothing of the other areas' files, so sweeping waits for a
        // run that covers everything.
        if (selection.isEverything()) oven.sweep();
        if (selection.isEverything() && wantsSheets) sheets.sweep();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

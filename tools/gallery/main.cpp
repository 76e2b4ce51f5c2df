/*
 * Runs every group of exhibits into one gallery, checks coverage once they are done, and turns the
 * faults into printed lines and an exit code.
 */
#include <CLI/CLI.hpp>

#include "gallery/exhibits.h"

int main(int argc, char** argv) {
    using namespace quenzel;

    std::filesystem::path folder = ProgramFolder() / "gallery";
    std::string filter;
    CLI::App app("Writes a picture of every screen and overlay, and fails if anything in them is amiss.");
    app.add_option("filter", filter, "Only the exhibits whose names contain this");
    app.add_option("--folder", folder, "Where the pictures go");
    // Returns from main by itself on bad arguments or a call for help, before any picture is
    // taken.
    CLI11_PARSE(app, argc, argv);

    Gallery gallery(folder, filter);
    ExhibitAquarium(gallery);
    ExhibitMenu(gallery);
    ExhibitTheme(gallery);
    ExhibitPuzzle(gallery);
    ExhibitStore(gallery);
    ExhibitEvents(gallery);
    ExhibitCollecting(gallery);
    gallery.CheckCoverage();

    for (const std::string& fault : gallery.faults) fmt::print("{}\n", fault);
    fmt::print("{} pictures in {}, {} faults\n", gallery.pictures, folder.string(), gallery.faults.size());
    // A filter that matches no exhibit yields no pictures, and that fails too.
    return gallery.faults.empty() && gallery.pictures > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

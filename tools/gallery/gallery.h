#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/players.h"

namespace quenzel {

class Gallery;

/// A new player's game, to be driven to what is worth a picture.
class Stage : public Driver {
public:
    Stage(Gallery& gallery, EngineOptions options) : Driver(std::move(options)), gallery(gallery) {}

    /// Writes NAME.png, and checks the texts on screen.
    void Picture(const std::string& name);
    /// Opens the overlay, lets its intro end, and takes a picture named after it.
    void PictureOf(OverlayType overlay, double settleSeconds = 1);

private:
    Gallery& gallery;
};

/// Takes pictures of the game, and collects what is wrong in them.
class Gallery {
public:
    /// Only exhibits whose names contain `filter` are staged.
    Gallery(std::filesystem::path folder, std::string filter) : folder(std::move(folder)), filter(std::move(filter)) {}

    /// Runs `script` on a stage of its own. A logged error or a failure of the script is a fault.
    void Exhibit(const std::string& name, const std::function<void(Stage&)>& script, EngineOptions options = {});
    /// It is a fault if an overlay type that has a template is in no picture.
    void CheckCoverage();

    int pictures = 0;
    std::vector<std::string> faults;

private:
    friend Stage;

    std::filesystem::path folder;
    std::string filter;
    std::set<OverlayType> overlaysSeen;
};

/// A window of 9:20.
inline constexpr glm::ivec2 TallWindow{540, 1200};

}  // namespace quenzel

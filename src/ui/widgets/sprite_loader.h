#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"

namespace quenzel {

/// Loads image files by their names below `streaming/` among the assets. Each is read once a run, on the UI root, and
/// requests that arrive meanwhile share the load. A file that is missing or no image is logged, and gives no picture.
namespace SpriteLoader {

/// Hands over the picture's id, or an empty one.
Routine GetSprite(std::string name, Callback<std::string> callback);
/// Leaves the image as it is when there is no picture.
Routine SetSprite(std::string name, Ref<Image> image);
/// Loads those that are not loaded yet, one after another.
Routine LoadFromStreamingAssets(std::vector<std::string> names);
Routine LoadFromStreamingAssets(std::string name);

}  // namespace SpriteLoader

/// Puts a streaming picture on the image beside it.
class StreamingAssetLinker : public Component {
public:
    void Start() override { RefreshImage(); }
    void RefreshImage() { Run(SpriteLoader::SetSprite(imageName, Object().Get<Image>())); }

    std::string imageName;
};

}  // namespace quenzel

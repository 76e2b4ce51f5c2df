#include "support/aquarium_test.h"

namespace quenzel::test {
namespace {

/// The empty tank, with nothing over it, in a window of the shape that the test is given.
class TankInAWindow : public AquariumTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    TankInAWindow() : AquariumTest({.windowPixels = GetParam()}) {}
};

/// "none", or how many rows and where.
std::string Rows(const std::vector<int>& rows) {
    return rows.empty() ? "none" : fmt::format("{} rows, from {} to {}", rows.size(), rows.front(), rows.back());
}

// Neither a flat band of water below where the sand ends nor shafts of light drawn out straight above where they meet.
TEST_P(TankInAWindow, TheWaterTheSandAndTheLightCoverItWhateverItsShape) {
    game.Wait(1);
    const Bitmap frame = game.Capture();
    const auto brightness = [&](int x, int y) {
        const std::uint8_t* pixel = frame.At(x, y);
        return static_cast<float>(pixel[0] + pixel[1] + pixel[2]);
    };
    std::vector<int> flat, drawnOut;
    for (int y = 0; y < frame.size.y; ++y) {
        // How much the row changes along itself, and from the row a little below it (above it, at the bottom).
        const int other = y + 10 < frame.size.y ? y + 10 : y - 10;
        float sum = 0, squares = 0, down = 0;
        for (int x = 0; x < frame.size.x; ++x) {
            sum += brightness(x, y);
            squares += brightness(x, y) * brightness(x, y);
            down += std::abs(brightness(x, y) - brightness(x, other));
        }
        const float count = static_cast<float>(frame.size.x), mean = sum / count;
        if (squares / count - mean * mean < 1) flat.push_back(y);
        if (down / count < 1) drawnOut.push_back(y);
    }
    EXPECT_EQ(Rows(flat), "none") << "of one flat colour";
    EXPECT_EQ(Rows(drawnOut), "none") << "the same as the next but for a little";
}

INSTANTIATE_TEST_SUITE_P(Shapes, TankInAWindow,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{216, 1000}, glm::ivec2{150, 1000}),
                         [](const auto& shape) { return fmt::format("Of{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace quenzel::test

/*
 * Tests the art baker as a separate program, from SVG text to the files it leaves behind. Each
 * test gets its own temporary folder: Draw writes drawings under "content", Bake runs the program
 * and keeps its output in `said`, and Pictures and PixelOf read back the JSON and the PNGs. A Bake
 * has to succeed before the results are read.
 */
#include "engine/platform/files.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <png.h>
#include <nlohmann/json.hpp>

#include <array>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Rgba = std::array<std::uint8_t, 4>;
using testing::HasSubstr;

class ArtBakerTest : public testing::Test {
protected:
    void Draw(const std::string& name, const std::string& groups) const {
        engine::WriteFile(
            folder / "content" / name,
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-108 0 432 216' width='50'>\n" + groups + "</svg>");
    }

    bool Bake(const std::string& out = "out") {
        // The command runs inside the folder, so messages name drawings by a relative path such as
        // "content/a.svg", and the cache is private to the test. Both output streams go to `said`.
        const std::string command = fmt::format("cd '{}' && BLUVO_ART_CACHE=cache '{}' content {} >said 2>&1",
                                                folder.Path().string(), BLUVO_ART_BAKER, out);
        const bool succeeded = std::system(command.c_str()) == 0;
        said = engine::ReadFile(folder / "said");
        return succeeded;
    }

    Json Pictures(const std::string& stem) const {
        return Json::parse(engine::ReadFile(folder / "out" / (stem + ".json"))).at("pictures");
    }

    Rgba PixelOf(const std::string& picture, std::size_t x, std::size_t y) const {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_file(&image, (folder / picture).c_str());
        // The format is set once the header has been read, and makes libpng convert whatever the
        // file holds to four bytes per pixel.
        image.format = PNG_FORMAT_RGBA;
        std::vector<Rgba> pixels(std::size_t{image.width} * image.height);
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        return pixels.at(y * image.width + x);
    }

    support::TempFolder folder;
    std::string said;
};

// The unexported draft holds a shape with the same id as the exported group, so a lookup by id
// alone could draw the wrong one.
TEST_F(ArtBakerTest, TrimsAndPlacesAGroupAndBleedsItsColour) {
    Draw("a.svg", R"svg(
        <g id="draft" data-export="false"><rect id="corner" width="300" height="200"/></g>
        <g id="corner" transform="translate(216 0)" data-scale="2" data-pivot="0,54" data-label="27,27,54">
          <path d="M0 0H108V27H54V54H0Z" fill="#f80" opacity="0.6"/>
        </g>
        <g id="Start" data-pivot="0,216"/>)svg");
    ASSERT_TRUE(Bake()) << said;

    Json pictures = Pictures("a");
    // Points are in units of 108 from the pivot with y upwards: the path's 108,27 becomes 1, (54 -
    // 27) / 108 = 0.25. The order does not matter here, so the outline is compared apart and then
    // erased.
    EXPECT_THAT(pictures[0]["outline"].get<std::vector<Json>>(),
                testing::UnorderedElementsAreArray(
                    std::vector<Json>{{0, 0}, {0, 0.5}, {1, 0.5}, {1, 0.25}, {0.5, 0.25}, {0.5, 0}}));
    pictures[0].erase("outline");
    // The shape is 108 by 54 at scale 2, so 216 by 108, and a pixel on each side makes 218 by 110.
    // Its pivot lands at 216,54, which is 1, 0.5 from the centre of the viewBox.
    EXPECT_EQ(pictures, R"([
        {"id": "corner", "size": [218, 110], "pixelsPerUnit": 216, "pivot": [1, 109], "position": [1, 0.5],
         "opaque": false, "label": [0.25, 0.25, 0.5]},
        {"id": "Start", "size": [0, 0], "pixelsPerUnit": 108, "pivot": [0, 0], "position": [-1, -1], "opaque": false}
    ])"_json);
    EXPECT_EQ(PixelOf("out/a/corner.png", 1, 1), (Rgba{255, 137, 0, 153}));
    // A pixel of the margin: invisible, yet it carries the colour of the shape.
    EXPECT_EQ(PixelOf("out/a/corner.png", 0, 0), (Rgba{255, 137, 0, 0}));
}

TEST_F(ArtBakerTest, KeepsBoundsAndLowersTheScaleOnlyForWhatIsReallyTooLarge) {
    Draw("a.svg", R"svg(
        <clipPath id="c"><rect width="20" height="20"/></clipPath>
        <g id="tile" data-bounds="0,0,10,20" data-parent="root"><rect x="-5" y="-5" width="99" height="99"/></g>
        <g id="road"><rect width="9000" height="20"/></g>
        <g id="window"><g clip-path="url(#c)"><rect width="9000" height="20"/></g></g>)svg");
    ASSERT_TRUE(Bake()) << said;

    Json pictures = Pictures("a");
    EXPECT_EQ(pictures[0]["size"], Json({10, 20}));
    EXPECT_EQ(pictures[0]["opaque"], true);
    // The road is shrunk to fit, so its pixels divided by pixelsPerUnit must still give its true
    // width of 9000 / 108 units.
    EXPECT_LE(pictures[1]["size"][0], 4096);
    EXPECT_NEAR(pictures[1]["size"][0].get<double>() / pictures[1]["pixelsPerUnit"].get<double>(), 9000.0 / 108, 0.2);
    EXPECT_NEAR(pictures[1]["position"][0].get<double>(), 4500.0 / 108, 0.05) << "a puppet's origin is 0,0";
    // The clip leaves 20 by 20 visible, so the window keeps its full scale and gets the usual
    // margin.
    EXPECT_EQ(pictures[2]["size"], Json({22, 22}));
}

TEST_F(ArtBakerTest, BakesOnlyWhatChangedAndLeavesNothingStale) {
    Draw("a.svg", "<g id='old'><rect width='9' height='9'/></g><g id='box'><rect width='9' height='9'/></g>");
    Draw("b.svg", "<g id='dot'><circle r='9'/></g>");
    Draw("c.svg", "");
    ASSERT_TRUE(Bake());
    ASSERT_TRUE(Bake("second"));
    EXPECT_EQ(said, "") << "the cache has it all";

    Draw("a.svg", "<g id='box'><rect width='9' height='9' fill='red'/></g>");
    fs::remove(folder / "content/b.svg");
    engine::WriteFile(folder / "out/notes/mine.txt", "not the baker's");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(said, "Baked 1 of 2 drawings\n");
    EXPECT_EQ(PixelOf("out/a/box.png", 4, 4), (Rgba{255, 0, 0, 255}));
    // The second folder keeps its black box, so a new bake into "out" must not reach pictures
    // baked elsewhere from the same cache.
    EXPECT_EQ(PixelOf("second/a/box.png", 4, 4), (Rgba{0, 0, 0, 255}));
    for (const char* stale : {"out/a/old.png", "out/b", "out/b.json"}) {
        EXPECT_FALSE(fs::exists(folder / stale)) << stale;
    }
    EXPECT_TRUE(fs::exists(folder / "out/notes/mine.txt"));
}

TEST_F(ArtBakerTest, SaysWhereADrawingIsWrong) {
    for (const char* wrong : {"<g id='x' data-pivot='1'/>", "<g id='x' data-scale='0'/>", "<g id='../x'/>",
                              "<g id='x' transform='translate(1 2) scale(2)'/>", "<g id='x'/><g id='x'/>", "<g>"}) {
        Draw("a.svg", wrong);
        EXPECT_FALSE(Bake()) << wrong;
        EXPECT_THAT(said, HasSubstr("content/a.svg:2: "));
    }
    // The first drawing is made valid again, so that only the clash of names can fail the bake.
    Draw("a.svg", "");
    Draw("other/a.svg", "");
    EXPECT_FALSE(Bake());
    EXPECT_THAT(said, HasSubstr("same name"));
}

}  // namespace

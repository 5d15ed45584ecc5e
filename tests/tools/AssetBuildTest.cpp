/*
 * Checks the asset tool from outside: a test writes a small source tree, runs the tool as a shell
 * command and reads back the images, JSON, sounds and archives it made. `Write`, `Build` and
 * `Packaged` share one temporary folder, with the sources under "in", the results under "out" and
 * a cache that no other test sees. `Build` returns what the tool printed, so an empty text stands
 * for a quiet success. The last test reads the sounds of a build that already exists and does not
 * run the tool.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

Json::Value ReadJson(const fs::path& file) {
    Json::Value json;
    std::ifstream(file) >> json;
    return json;
}

// Pixels are converted to one format, so that `Rgba` reads them as 0xRRGGBBAA whatever the file
// held: opaque red is 0xff0000ff.
class Image {
public:
    explicit Image(const fs::path& file) {
        const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0));
    }

    std::pair<int, int> size() const { return {surface_->w, surface_->h}; }
    uint32_t Rgba(int x, int y) const {
        // `pitch` is the length of a row in bytes and can exceed the width, hence the division by
        // the four bytes of a pixel.
        return static_cast<const uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x];
    }

private:
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    Surface surface_{nullptr, SDL_FreeSurface};
};

// Takes 16-bit samples after a header of 44 bytes and scales them to -1 up to just below 1: 16384
// becomes 0.5. A file shorter than the header makes `substr` throw.
std::vector<double> ReadWav(const fs::path& file) {
    constexpr size_t kHeaderSize = 44;
    const std::string bytes = test::ReadFile(file).substr(kHeaderSize);
    std::vector<int16_t> pcm(bytes.size() / 2);
    std::memcpy(pcm.data(), bytes.data(), bytes.size());
    std::vector<double> samples;
    for (const int16_t sample : pcm) samples.push_back(sample / 32768.0);
    return samples;
}

// Runs the real tool on a small tree of sources.
class AssetBuildTest : public testing::Test {
protected:
    // The wrapping element goes on the first line of the text, so the line numbers that the tool
    // reports stay those of `text`.
    void Write(const std::string& name, const std::string& text) {
        const bool isXml = name.ends_with(".xml");
        test::WriteFile(folder_.path() / "in" / name,
                        isXml ? "<assets>" + text + "</assets>" : text);
    }

    // What the command wrote, if it wrote anything; a failure that says nothing reads "failed".
    std::string Run(const std::string& command) {
        const std::string line =
            "cd '" + folder_.path().string() + "' && (" + command + ") >log 2>&1";
        succeeded_ = std::system(line.c_str()) == 0;
        const std::string log = test::ReadFile(folder_ / "log");
        return log.empty() && !succeeded_ ? "failed" : log;
    }

    std::string Build() {
        return Run("VIROD_ASSET_CACHE=cache '" VIROD_ASSET_TOOL "' --sources in --output out");
    }

    fs::path Out(const std::string& name) const { return folder_.path() / "out" / name; }
    fs::path Packaged(const std::string& name) const { return Out("unpacked/package/" + name); }

    test::TemporaryFolder folder_;
    bool succeeded_ = false;
};

// The frames are named 9, 8 and 7, and their rectangles start at x 3, 8 and 13 with widths 10, 11
// and 12. Each is put back together from its box on the page and its offset on the canvas.
TEST_F(AssetBuildTest, EveryFrameCanBePutBackOnItsCanvas) {
    Write("package/a.xml", R"xml(
        <sheet name="s"><for each="i" count="3">
          <frame name="s/walk/${9 - i}" w="40" h="30" origin="corner">
            <rect x="${3 + i * 5}" y="7" width="${10 + i}" height="8" fill="#ff000${i}"/>
          </frame>
        </for></sheet>)xml");
    Write("package/b.xml", R"xml(<sheet name="s"><frame name="s/blank" w="8" h="8"/></sheet>)xml");
    ASSERT_EQ(Build(), "");

    const Json::Value frames = ReadJson(Packaged("s-hd.json"))["frames"];
    const Image page(Packaged("s-hd.png"));
    ASSERT_EQ(frames.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const Json::Value &box = frames[i]["frame"], &offset = frames[i]["spriteSourceSize"];
        EXPECT_EQ(frames[i]["filename"], "s/walk/" + std::to_string(9 - i) + ".png");
        EXPECT_EQ(frames[i]["sourceSize"]["w"], 40);
        // The canvas is 40 wide, so this shows that the empty margin was trimmed, to within two
        // pixels.
        EXPECT_LE(box["w"].asInt(), 10 + i + 2);
        int painted = 0;
        for (int y = 0; y < box["h"].asInt(); ++y) {
            for (int x = 0; x < box["w"].asInt(); ++x) {
                // From the box to the canvas, then to the rectangle: for frame 1, canvas column 8
                // gives 0.
                const int across = offset["x"].asInt() + x - (3 + i * 5);
                const int down = offset["y"].asInt() + y - 7;
                const bool inside = across >= 0 && across < 10 + i && down >= 0 && down < 8;
                ASSERT_EQ(page.Rgba(box["x"].asInt() + x, box["y"].asInt() + y),
                          inside ? 0xff0000ffu | i << 8 : 0);
                painted += inside;
            }
        }
        // The loop above sees just what lies in the box; the count shows that no part of the
        // rectangle was cut off.
        EXPECT_EQ(painted, (10 + i) * 8);
    }
}

// The rectangle reaches from (-10, -5) to (10, 5), so it fills the frame when the origin is at its
// middle. Row 12 lies below the frame, on the empty rest of the page.
TEST_F(AssetBuildTest, APageOfGivenSizeHasItsFrameAtTheTopLeft) {
    Write("package/a.xml", R"xml(<sheet name="s" w="20" h="50"><frame name="s/f" w="20" h="10">
        <rect x="-10" y="-5" width="20" height="10" fill="#00f"/></frame></sheet>)xml");
    ASSERT_EQ(Build(), "");
    const Image page(Packaged("s-hd.png"));
    EXPECT_EQ(page.size(), std::pair(20, 50));
    EXPECT_EQ(page.Rgba(0, 0), 0x0000ffffu);
    EXPECT_EQ(page.Rgba(19, 9), 0x0000ffffu);
    EXPECT_EQ(page.Rgba(0, 12), 0u);
}

TEST_F(AssetBuildTest, RebuildsWhatChangedAndNothingElse) {
    const auto paint = [&](const std::string& colour) {
        Write("kit/kit.xml", "<defs><linearGradient id='paint'><stop stop-color='" + colour +
                                 "'/></linearGradient></defs>");
    };
    paint("#f00");
    Write("package/a.xml", R"xml(
        <picture name="painted" w="4" h="4"><circle r="9" fill="url(#paint)"/></picture>
        <picture name="plain" w="4" h="4"><circle r="9"/></picture>)xml");
    Write("package/b.xml", "<picture name='doomed' w='4' h='4'/>");
    ASSERT_EQ(Build(), "");
    const std::string firstPackage = test::ReadFile(Out("virod.zip"));
    const auto longAgo = fs::last_write_time(Out("virod.zip")) - std::chrono::hours(1);
    // The old date is a marker: writing the file again would replace it.
    fs::last_write_time(Packaged("plain-hd.png"), longAgo);

    // A lost output comes back, byte for byte, even from a cache that was cut short.
    Run("rm out/virod.zip && truncate -s 20 cache/*");
    ASSERT_EQ(Build(), "");
    EXPECT_EQ(test::ReadFile(Out("virod.zip")), firstPackage);

    // The colour is used by one of the pictures, so the other must keep its old date.
    paint("#0f0");
    Run("rm in/package/b.xml");
    ASSERT_EQ(Build(), "");
    EXPECT_EQ(Image(Packaged("painted-hd.png")).Rgba(1, 1), 0x00ff00ffu);
    EXPECT_EQ(fs::last_write_time(Packaged("plain-hd.png")), longAgo);
    EXPECT_FALSE(fs::exists(Packaged("doomed-hd.png")));
}

TEST_F(AssetBuildTest, ABadSourceStopsTheBuildWithItsPlaceAndReason) {
    const auto drawing = [](const std::string& svg) {
        return "<picture name='p' w='8' h='8'>" + svg + "</picture>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"<picture>", "mismatched tag"},
        {"<picture name='p'/>", "needs 'w'"},
        {drawing("<cirlce/>"), "<cirlce> is neither"},
        {drawing("<feDropShadow/>"), "<feDropShadow>"},
        {drawing("<g filter='url(#lost)'/>"), "'lost'"},
        {drawing("<circle r='${radius}'/>"), "'radius' has no value"},
        {drawing("<circle r='${1 / 0}'/>"), "not a finite number"},
        {drawing("<emoji>two</emoji>"), "not one glyph"},
        {"<define tag='dot' r='1'/>" + drawing("<dot radius='2'/>"), "no parameter 'radius'"},
        {"<define tag='dot'><dot/></define>" + drawing("<dot/>"), "without end"},
        {drawing("") + drawing(""), "p-hd.png is made twice"},
        {"<sheet name='s' w='4' h='4'><frame name='f' w='8' h='8' trim='no'/></sheet>", "not fit"},
        {"<truetype name='t' family='No Such Face'/>", "not installed"},
        {"<defs><instrument id='i'/></defs><sound name='s.wav'><play on='i'>H4</play></sound>",
         "'H4' is not a note"},
    };
    for (const auto& [source, reason] : cases) {
        Write("package/bad.xml", "\n" + source);
        EXPECT_THAT(Build(), AllOf(HasSubstr("package/bad.xml:2: "), HasSubstr(reason)));
        EXPECT_FALSE(succeeded_) << source;
    }
}

TEST_F(AssetBuildTest, MachinesShareSourcesAndAreCataloguedWithTrueChecksums) {
    Write("machines/catalogue.json", R"([{"machineName": "zulu", "version": "2.0", "bundled": true},
        {"machineName": "absent"}, {"machineName": "alpha", "version": "1.0"}])");
    // Size 2 gives 1 + 4 + 1 = 6; zulu's own theme sets 3, which gives 1 + 9 + 1 = 11.
    Write("machines/shared/theme.xml", "<let size='2' area='${1 + size * size - -1}'/>");
    Write("machines/shared/cell.json", R"({"id": "${id}", "of": "${machine}/${id}", "wild": 0})");
    Write("machines/shared/skin/Skin.json", R"({"area": "${area}"})");
    Write("machines/zulu/theme.xml", "<let size='3'/>");
    Write("machines/alpha/definition/Cells.json", "[]");
    // `$each` makes one object per entry, and `wild` here overrides the shared one. An id that is
    // the whole value keeps its type, so 7 stays a number, while "${machine}/${id}" becomes the
    // text "zulu/7".
    Write("machines/zulu/definition/Cells.json", R"([{"$include": "machines/shared/cell.json",
        "$each": [{"id": 7}, {"id": "9"}], "wild": true}, 5])");
    ASSERT_EQ(Build(), "");

    EXPECT_EQ(ReadJson(Out("unpacked/alpha_skin/Skin.json"))["area"], 6);
    EXPECT_EQ(ReadJson(Out("unpacked/zulu_skin/Skin.json"))["area"], 11);
    EXPECT_EQ(Json::FastWriter().write(ReadJson(Out("unpacked/zulu_definition/Cells.json"))),
              R"([{"id":7,"of":"zulu/7","wild":true},{"id":"9","of":"zulu/9","wild":true},5])"
              "\n");

    const Json::Value machines = ReadJson(Out("server/catalogue.json"))["machines"];
    // The machine "absent" has no sources of its own and is left out.
    ASSERT_EQ(machines.size(), 2u);
    EXPECT_EQ(machines[0]["machineName"], "zulu");
    EXPECT_EQ(machines[0]["bundledSymbolVersion"], "2.0");
    EXPECT_EQ(machines[1]["bundledSymbolVersion"], "0");
    for (const std::string kind : {"machineSkin", "symbolSkin", "soundSkin", "symbolDefinition"}) {
        // `md5sum` prints the checksum, a space and the name; the added space ties the match to
        // the checksum's end.
        EXPECT_THAT(Run("md5sum out/server/assets/" + machines[0][kind + "URL"].asString()),
                    HasSubstr(machines[0][kind + "Checksum"].asString() + " "));
    }
    // Names stand uncompressed in a ZIP file, so its raw bytes can be searched for them.
    EXPECT_THAT(test::ReadFile(Out("virod.zip")),
                AllOf(HasSubstr("assets/zulu_skin.zip"), Not(HasSubstr("alpha"))));
}

TEST_F(AssetBuildTest, ALoopIsInTuneAtItsLevelAndEndsWhereItBegins) {
    // The note starts late and rings on, so it has to cross the seam.
    Write("package/a.xml", R"(<defs><instrument id="sine" partials="1"/></defs>
        <sound name="a.wav" tempo="120" loop="2" reverb="0">
          <play on="sine" at="1.3011" gain="50" release="0">A4:2</play></sound>)");
    ASSERT_EQ(Build(), "");
    const auto samples = ReadWav(Packaged("a.wav"));
    // Two beats at 120 a minute last one second.
    ASSERT_EQ(samples.size(), 44100u);

    int cycles = 0;
    // Counts the upward crossings of zero in half a second, of which 440 Hz has 220.
    for (size_t i = 1; i <= 22050; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 220, 1);
    // A sine at -20 dB swings by 0.141, and at 440 Hz moves by at most 0.009 a sample.
    EXPECT_NEAR(*std::ranges::max_element(samples), 0.141, 0.003);
    EXPECT_NEAR(samples.back(), samples.front(), 0.0095);
}

TEST(BuiltSoundsTest, AreAudibleUnclippedAndFreeOfClicksAtTheirEnds) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(VIROD_ASSET_OUTPUT "/unpacked")) {
        if (entry.path().extension() != ".wav") continue;
        SCOPED_TRACE(entry.path());
        const auto samples = ReadWav(entry.path());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max(-lowest, highest), AllOf(testing::Gt(0.1), testing::Lt(0.9)));
        // The floor leaves a little room for a sound that ends in silence.
        double steepest = 0.001;
        for (size_t i = 1; i < 200; ++i) {
            steepest = std::max(steepest, std::abs(samples.end()[-i] - samples.end()[-i - 1]));
        }
        // A jump from the end to the beginning well beyond the steepest step nearby could be heard
        // as a click when the sound repeats.
        EXPECT_NEAR(samples.back(), samples.front(), 2 * steepest);
        ++checked;
    }
    // Keeps the test from passing on a folder without sounds.
    EXPECT_GT(checked, 0);
}

}  // namespace

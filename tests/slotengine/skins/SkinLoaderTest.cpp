/*
 * Loads complete machine skins from files in the documents folder and checks what they build, how
 * their buttons answer touches, and that bad or oversized files leave a skin that can be told from
 * a playable one. The fixture installs a sound machine, and a test then overwrites or removes some
 * of its files before it loads a skin. The derived skin notes button actions instead of carrying
 * them out. Every skin reads the same folder, so the files must be in place before LoadContent.
 */
#include <cmath>
#include <functional>

#include "engine/graphics/Image.h"
#include "framework/display/TVETextureCache.h"
#include "gamedata/channel/JsonText.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/reels/ReelStripSimulator.h"
#include "slotengine/skins/SlotMachineSkinLoader.h"
#include "support/MachineTest.h"

namespace veltrano {
namespace {

using testing::ElementsAre;

constexpr char kMachine[] = "petsonboard";

// Notes which buttons act.
class Skin : public SlotMachineSkinLoader {
public:
    // The style is kept by reference and has to outlive the skin.
    explicit Skin(const SkinStyle& style) : SlotMachineSkinLoader(kMachine), style_(style) {}

    void LoadMachineElements() override { BuildElements(style_); }
    void BetUpButtonAction() override { actions.push_back("up"); }
    void SpinButtonAction() override {
        actions.push_back("spin");
        // Disables the button from inside its own action, while the touch that set it off is still
        // being handled.
        if (spinDisables) SetSpinButtonState(ButtonStates::Disabled);
    }

    void Tap(int x, int y) {
        HandleTouchAtX(x, y);
        HandleTouchEndAtX(x, y);
    }

    std::vector<std::string> actions;
    bool spinDisables = false;

private:
    const SkinStyle& style_;
};

class SkinLoaderTest : public test::MachineTest {
protected:
    SkinLoaderTest() {
        game.Wait();
        InstallMachine(kMachine);
    }

    std::string PathOf(const std::string& file) const {
        return InDocuments(std::string(kMachine) + "/" + file);
    }

    // On a canvas of 400 x 300 points, which the generic style moves by (40, 10).
    void WriteSkin(const std::string& elements) const {
        // One canvas size is a number and the other a string, as both forms must be read.
        test::WriteFile(
            PathOf("SkinDefinition.json"),
            R"({"CanvasX": 800, "CanvasY": "600", "UsedTextures": ["x/petsonboard-ipad-hd.png"],
                            "DisplayElements": [)" +
                elements + "]}");
    }

    // Needs the installed file to be valid JSON, as the result is used without a check.
    Json::Value Definition() const {
        return *slots::ParseJson(test::ReadFile(PathOf("SkinDefinition.json")));
    }

    // Loads the machine with this definition, which its pictures' size must keep from being played,
    // and looks at it before it is unloaded.
    void LoadTooLargeToPlay(const Json::Value& definition,
                            const std::function<void()>& whileLoaded = {}) {
        test::WriteFile(PathOf("SkinDefinition.json"), definition.toStyledString());
        // The load is meant to log failures.
        assetsMayBeMissing = true;
        Skin machine(kGameSkinStyle);
        machine.LoadContent();
        EXPECT_FALSE(machine.IsPlayable());
        EXPECT_TRUE(log.Contains("come to more than a machine shows"));
        // The callback has to run before unloading, as the use counts it looks at are given back
        // there.
        if (whileLoaded) whileLoaded();
        machine.UnloadContent();
    }
};

TEST_F(SkinLoaderTest, TheTwoStylesReadTheSameElementsTheirOwnWay) {
    const std::string sprite = R"("packerId": "petsonboard/pays_button/Enabled.png",
        "textureName": "petsonboard-hd.png", "alpha": 1, "scaleX": 1, "scaleY": "1")";
    WriteSkin(R"json({"type": "Icon (0,0)", "x": 50, "y": 200},
        {"type": "Bet Up Button", "x": 100, "y": 100, )json" +
              sprite + R"(},
        {"type": "Bet Amount Field", "isRect": true, "width": 50, "height": 20},
        {"type": "Bet Field", "isRect": true, "width": 50, "height": 20},
        {"type": "Win Field", "isRect": true, "width": 50, "height": 20},
        null, {"type": "Spin Button"})");

    Skin generic(kGenericSkinStyle);
    generic.LoadContent();
    generic.UpdateWinAmount();
    // The button was moved from (100, 100) to (140, 110), so the first tap misses and only the
    // second is noted.
    generic.Tap(100, 100);
    generic.Tap(140, 110);
    EXPECT_THAT(generic.actions, ElementsAre("up"));
    // The icon at (50, 200) moves by (40, 10) as well, and two points further up.
    EXPECT_EQ(generic.reels().getAnchorIcon(), (engine::Point{90, 212}));
    EXPECT_EQ(generic.LabelText(SkinLabel::TotalBet), "200");
    EXPECT_EQ(generic.LabelText(SkinLabel::BetPerLine), "");
    EXPECT_EQ(generic.LabelText(SkinLabel::Win), "Good Luck!");
    // The amount reaches the label only with the next UpdateWinAmount.
    generic.betData().SetWinningAmount(1500);
    generic.UpdateWinAmount();
    EXPECT_EQ(generic.LabelText(SkinLabel::Win), "Spin Pays $1500");
    EXPECT_EQ(generic.betData().getReelValues().size(), 5u);
    EXPECT_EQ(generic.getSpinButton(), nullptr);

    Skin own(kGameSkinStyle);
    own.LoadContent();
    // The same definition, but this style leaves the positions unmoved, does nothing for this tap,
    // and fills the bet per line instead of the total bet.
    own.Tap(100, 100);
    EXPECT_THAT(own.actions, ElementsAre());
    EXPECT_EQ(own.reels().getAnchorIcon(), (engine::Point{50, 200}));
    EXPECT_EQ(own.LabelText(SkinLabel::TotalBet), "");
    EXPECT_EQ(own.LabelText(SkinLabel::BetPerLine), "10");
}

TEST_F(SkinLoaderTest, AButtonActsOnlyWhenPressedAndReleasedInsideWhileEnabled) {
    Skin skin(kGameSkinStyle);
    skin.LoadContent();
    SlotsButton& button = *skin.getSpinButton();
    const int x = kSpinButton.x;
    const int y = kSpinButton.y;

    skin.HandleTouchAtX(x, y);
    EXPECT_EQ(button.GetFrame(), 2);
    // Released outside: the button goes back to normal without acting.
    skin.HandleTouchEndAtX(0, 200);
    EXPECT_EQ(button.getCurrentState(), ButtonStates::Normal);

    skin.HandleTouchAtX(x, y);
    // Moving off the button gives up the press, so coming back to release inside does not count.
    skin.HandleTouchMoveAtX(0, 200);
    skin.HandleTouchEndAtX(x, y);

    // A press that ended while the button was disabled does not count for a later touch.
    skin.HandleTouchAtX(x, y);
    button.setCurrentState(ButtonStates::Disabled);
    skin.HandleTouchEndAtX(x, y);
    button.setCurrentState(ButtonStates::Normal);
    // This touch begins outside, so only a press wrongly remembered from before could make the
    // release act.
    skin.HandleTouchAtX(0, 200);
    skin.HandleTouchEndAtX(x, y);
    EXPECT_THAT(skin.actions, ElementsAre());

    skin.spinDisables = true;
    skin.Tap(x, y);
    // The first tap has disabled the button, and the end of that touch must not enable it again,
    // or this tap would add a second spin.
    skin.Tap(x, y);
    EXPECT_THAT(skin.actions, ElementsAre("spin"));
    EXPECT_EQ(button.GetFrame(), 0);
}

TEST_F(SkinLoaderTest, AnUnusableFileIsNamedAndLeavesASkinThatIsSafeButNotPlayable) {
    using namespace std::string_literals;
    // The header of a PNG that is 60,000 pixels wide.
    const std::string vast = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xea\x60\0\0\0\x01"s;
    const std::string damagedSheet = R"({"meta": {"image": "petsonboard-hd.png"}, "frames": [7]})";
    const std::string broken = "{\"Reels\": [";
    // Each case holds the file to spoil, its new content or nothing to remove it, and the name
    // that the failure must give. A bad sheet is reported under its picture's name.
    const std::tuple<const char*, std::optional<std::string>, const char*> cases[] = {
        {"SkinDefinition.json", broken, "SkinDefinition.json"},
        {"SkinDefinition.json", std::nullopt, "SkinDefinition.json"},
        {"SymbolDefinition.json", broken, "SymbolDefinition.json"},
        {"SymbolDefinition.json", std::nullopt, "SymbolDefinition.json"},
        {"petsonboard-hd.png", vast, "petsonboard-hd.png"},
        {"petsonboard-hd.json", damagedSheet, "petsonboard-hd.png"},
        {"symbols-hd.png", vast, "symbols-hd.png"},
        {"symbols-hd.json", std::nullopt, "symbols-hd.png"},
        {"petsonboard_win-hd.png", vast, "petsonboard_win"},
    };
    assetsMayBeMissing = true;
    for (const auto& [file, content, named] : cases) {
        // Puts back what the last round spoiled, so that each case has one fault only.
        InstallMachine(kMachine);
        if (content) {
            test::WriteFile(PathOf(file), *content);
        } else {
            std::filesystem::remove(PathOf(file));
        }

        Skin skin(kGameSkinStyle);
        skin.LoadContent();
        EXPECT_FALSE(skin.IsPlayable()) << file;
        // The log runs on over all the cases, so only its last failure belongs to this one.
        EXPECT_THAT(log.Lines(engine::LogLevel::Failure).back(), testing::HasSubstr(named));
        // A skin that failed to load must still take an update, a drawing and an unload.
        skin.Update(0);
        skin.Draw();
        skin.UnloadContent();
        EXPECT_EQ(tolvane::TVETextureCache::GetUseCount(PathOf(kMachine)), 0);
        // The next round uses the same paths with other content, so no texture may stay in the
        // cache.
        tolvane::TVETextureCache::CleanUpTextures();
    }
}

// Each of them is less than the bound, together they are more, and the last takes them past it.
TEST_F(SkinLoaderTest, PicturesThatTogetherComeToMoreThanAMachineShowsAreNotPlayed) {
    // Half the bound, with one added to the side to get past the rounding. For a bound of 200 the
    // side would be 11: 121 texels each, 242 together.
    const int side = static_cast<int>(std::sqrt(SkinTextures::kMostTexels / 2)) + 1;
    Json::Value skin = Definition();
    for (const std::string name : {"wide", "tall"}) {
        ASSERT_TRUE(engine::Image(side, side).SavePng(PathOf(name + "-hd.png")));
        test::WriteFile(PathOf(name + "-hd.json"),
                        R"({"meta": {"image": ")" + name + R"(-hd.png"}, "frames": []})");
        // Appended at the end, so the machine's own pictures are counted first.
        skin["UsedTextures"].append(name + "-hd.png");
    }
    LoadTooLargeToPlay(skin);
}

TEST_F(SkinLoaderTest, LoadsNoPicturesBeyondWhatAMachineShows) {
    ASSERT_TRUE(engine::Image(4096, 4096).SavePng(PathOf("vast-hd.png")));
    test::WriteFile(PathOf("vast-hd.json"), R"({"meta": {"image": "vast-hd.png"}, "frames": []})");
    Json::Value skin = Definition();
    // The first entry has to be copied before it is overwritten. The large picture then comes
    // first and the machine's own after it.
    skin["UsedTextures"][1] = skin["UsedTextures"][0];
    skin["UsedTextures"][0] = "vast-hd.png";
    LoadTooLargeToPlay(skin, [&] {
        // The picture that goes past the bound is still loaded, and loading stops there, so the
        // next one has no use at all.
        EXPECT_EQ(tolvane::TVETextureCache::GetUseCount(PathOf("vast")), 1);
        EXPECT_EQ(tolvane::TVETextureCache::GetUseCount(PathOf(kMachine)), 0);
    });
}

}  // namespace
}  // namespace veltrano

/*
 * Checks how the controller keeps its list of texture versions in step with the package and with a
 * server's offers. A test lays out the package, the documents and the downloads as files, calls
 * the controller and then reads the files back. Downloads run on other threads, so their results
 * count only after the threads have ended and their answers have been delivered.
 */
#include "Notifications.h"
#include "engine/core/String.h"
#include "engine/files/FileUtils.h"
#include "engine/system/Thread.h"
#include "framework/services/GameAssetVersionController.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"
#include "support/ZipBuilder.h"

namespace tolvane {
namespace {

class TextureVersions : public test::ShellTest {
protected:
    // The first call already compares the package with the stored list, so files that should
    // matter must be in place before it.
    static GameAssetVersionController& Controller() {
        return *GameAssetVersionController::sharedGameAssetVersionController();
    }

    // Writes a package that holds nothing but the given version list and makes it the current one.
    void Package(const std::string& list) {
        test::WriteZip(dataFolder / "package", {{"assets/ResourceVersionList.json", list}});
        engine::FileUtils::SetPackagePath(dataFolder / "package");
    }

    std::string listFile = InDocuments("ResourceVersionList.json");
};

TEST_F(TextureVersions, ANewerPackageReplacesTheListAndWhatWasDownloaded) {
    Package(R"({"Version":2})");
    test::WriteFile(listFile, R"({"Version":1.5})");
    test::WriteFile(InDocuments("Assets/old.png"), "old");

    // Asking for the controller is the whole action: 2 is newer than 1.5, so the package's list
    // wins and the downloads made under the older one are deleted.
    Controller();
    EXPECT_EQ(test::ReadFile(listFile), R"({"Version":2})");
    EXPECT_FALSE(std::filesystem::exists(InDocuments("Assets")));
}

TEST_F(TextureVersions, OnlyKnownNewerAndSafeTexturesThatArriveAreRecorded) {
    // These three entries must come out unchanged. The last one is listed with an older version,
    // so only its name, which leads out of the folder, can keep it from being fetched.
    const std::string others = R"("same":{"textureVersion":2},"lost":{"textureVersion":1},)"
                               R"("../evil":{"textureVersion":1}})";
    Package(R"({"ship":{"textureVersion":1},)" + others);
    test::TestServer server;
    server.PutAsset("texture", "pixels");
    server.PutAsset("sheet", "frames");
    const auto offer = [&](const char* name, const char* texture = "texture") {
        const char* url = server.url().c_str();
        return engine::Format(R"({"textureName":"%s.png", "texturePath":"%s/assets/%s",
            "textureVersion":2, "jsonName":"%s.json", "jsonPath":"%s/assets/sheet",
            "jsonVersion":3.5},)",
                              name, url, texture, name, url);
    };
    std::vector<std::string> announced;
    Observations observations;
    observations.Add(notification::kAssetDownloadCompleted,
                     [&](engine::Object* data) { announced.push_back(TextOf(data)); });

    Controller().CheckVersion("not JSON");
    // Only ship qualifies. The texture of lost is absent on the server, same already has version
    // 2, and unknown is not in the list. The closing 7 is an element that is no object, and it
    // must not spoil the others.
    Controller().CheckVersion(R"({"result":[)" + offer("lost", "absent") + offer("ship") +
                              offer("same") + offer("unknown") + offer("../evil") + "7]}");
    // Waiting ends the downloads, but the observer hears of them only through the delivery that
    // follows.
    ASSERT_TRUE(engine::Thread::WaitForAll(60'000));
    DeliverShellAnswers();

    EXPECT_THAT(announced, testing::ElementsAre("ship.png", "kAllAssetDownloaded"));
    EXPECT_EQ(test::ReadFile(listFile),
              R"({"ship":{"jsonVersion":3.5,"textureVersion":2},)" + others);
    EXPECT_EQ(test::ReadFile(InDocuments("ship.png")), "pixels");
    EXPECT_EQ(test::ReadFile(InDocuments("ship.json")), "frames");
    // The description exists on the server, but without its texture it must not be left behind.
    EXPECT_FALSE(std::filesystem::exists(InDocuments("lost.json")));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "evil.png"));
}

TEST_F(TextureVersions, ADownloadedTextureMovesInWithItsDescription) {
    test::WriteFile(dataFolder / "downloads/ship.png", "pixels");
    test::WriteFile(dataFolder / "downloads/ship.json", "frames");

    EXPECT_TRUE(Controller().LoadAssetFromDownloadToAssets("ship.png"));
    EXPECT_EQ(test::ReadFile(InDocuments("ship.json")), "frames");
    // The files were moved, not copied, so a second attempt finds nothing. The move itself writes
    // no version into the list.
    EXPECT_FALSE(Controller().LoadAssetFromDownloadToAssets("ship.png"));
    EXPECT_EQ(test::ReadFile(listFile), R"({"Version":0.0})");
}

}  // namespace
}  // namespace tolvane

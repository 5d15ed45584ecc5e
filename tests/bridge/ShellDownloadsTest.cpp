/*
 * Has the shell fetch icons, pages and files from a local test server and checks the content that
 * lands in the documents folder. The asset is changed or the replies are broken between calls, so
 * the contents first and second tell whether a download took place. Results come back as
 * notifications once the shell's answers are delivered.
 */
#include "bridge/Heard.h"
#include "bridge/MiscAdapter.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "support/LogRecorder.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

class ShellDownloads : public test::ShellTest {
protected:
    ShellDownloads() { server.PutAsset("art/ship.png", "first"); }

    // The content of each icon that the shell answers with.
    std::vector<std::string> Icons(const std::vector<std::string>& urls,
                                   const std::string& version) {
        std::vector<std::string> icons;
        Observations observations;
        // The observer lives as long as this call, and the answers arrive inside
        // DeliverShellAnswers below, so the list is complete on return.
        observations.Add("GotSlotIconImage", [&](engine::Object* path) {
            EXPECT_EQ(engine::TextOf(path), InDocuments("icons/ship.png"));
            icons.push_back(test::ReadFile(engine::TextOf(path)));
        });
        Misc().DownloadSlotImages(urls, std::vector(urls.size(), version));
        DeliverShellAnswers();
        return icons;
    }

    test::LogRecorder log;
    test::TestServer server;
    // Built from server, so it must stay declared after it.
    const std::string ship = server.url() + "/assets/art/ship.png";
};

TEST_F(ShellDownloads, AnIconIsFetchedOncePerVersion) {
    EXPECT_THAT(Icons({ship}, "1"), ElementsAre("first"));
    server.PutAsset("art/ship.png", "second");
    EXPECT_THAT(Icons({ship}, "1"), ElementsAre("first"));
    EXPECT_THAT(Icons({ship}, "2"), ElementsAre("second"));
    // Three calls but two requests: the repeat of version 1 is answered from the stored icon.
    EXPECT_EQ(server.Requests("ship.png").size(), 2u);
}

TEST_F(ShellDownloads, AFailedUpdateKeepsTheOldIconAndIsTriedAgain) {
    Icons({ship}, "1");
    server.PutAsset("art/ship.png", "second");
    for (const test::Fault fault :
         {test::Fault::NotFound, test::Fault::CutShort, test::Fault::Refuse}) {
        server.Break("ship.png", fault);
        // The failed attempt still answers, with the stored icon, and must not record version 2,
        // or the last call would skip the download.
        EXPECT_THAT(Icons({ship}, "2"), ElementsAre("first"));
        server.Mend();
    }
    EXPECT_THAT(Icons({ship}, "2"), ElementsAre("second"));
}

TEST_F(ShellDownloads, AnIconThatCannotBeHadDoesNotHoldUpTheRest) {
    test::WriteFile(dataFolder / "local.png", "private");
    const std::string assets = server.url() + "/assets/";
    // Four addresses fail and leave four log entries; the fifth still yields its icon.
    EXPECT_THAT(Icons({assets + "absent.png", assets + "..",
                       "file://" + dataFolder.path().string() + "/local.png", "no address", ship},
                      "1"),
                ElementsAre("first"));
    EXPECT_EQ(log.Lines(engine::LogLevel::Failure).size(), 4u);
}

TEST_F(ShellDownloads, FetchesPagesAndFiles) {
    test::Heard heard({"found", "lost"});
    Misc().HttpRequest("found", ship);
    Misc().HttpRequest("lost", ship + ".absent");
    TVEFileSaverAdapter::SaveFileContentFromURL(ship, "copy.png");
    DeliverShellAnswers();

    EXPECT_THAT(heard.Take(), ElementsAre("found:first", "lost:ERROR"));
    EXPECT_EQ(test::ReadFile(InDocuments("copy.png")), "first");
}

}  // namespace
}  // namespace tolvane

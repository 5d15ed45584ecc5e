/*
 * Drives whole asset jobs against a local test server and checks what ends up on disk, in the
 * version record and in the server's list of requests. A test offers archives, starts a job
 * through the static manager and turns it over with Step, which waits for the threads, moves the
 * hand-set clock to the next timed notification and delivers the answers. Install wraps that loop
 * and closes the job, because a finished job goes on answering for its folder until it is closed.
 */
#include "engine/system/Clock.h"
#include "engine/system/Thread.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/ZipArchive.h"
#include "slotengine/download/MD5.h"
#include "slotengine/download/SlotEngineAssetManager.h"
#include "support/LogRecorder.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"
#include "support/ZipBuilder.h"

namespace veltrano {
namespace {

using Manager = SlotEngineAssetManager;
using enum DownloadStatus;
using std::filesystem::exists;
using test::Fault;
using testing::ElementsAre;

constexpr int64_t kSecond = engine::Clock::kMicrosecondsPerSecond;

class AssetDownload : public test::ShellTest {
protected:
    AssetDownload() { engine::Clock::SetSeconds(1'717'243'200); }

    // Puts an archive on the server that holds the one file `name`.
    Asset Offer(const std::string& name, float version = 1) {
        test::WriteZip(dataFolder / name, {{name, Content(name)}});
        return OfferBytes(name, test::ReadFile(dataFolder / name), version);
    }

    // The digest is taken from the bytes given, so even a broken archive passes the checksum and
    // fails later, when it is unpacked. The server knows the bytes by the bare name, while the job
    // saves them as name.zip.
    Asset OfferBytes(const std::string& name, const std::string& bytes, float version = 1) {
        test::WriteFile(dataFolder / name, bytes);
        server.PutAsset(name, bytes);
        return {name + ".zip", server.url() + "/assets/" + name, MD5::digestFile(dataFolder / name),
                version};
    }

    static std::string Content(const std::string& name) { return name + std::string(5000, '.'); }
    bool IsInstalled(const std::string& name) const {
        return test::ReadFile(InDocuments("pets/" + name)) == Content(name);
    }

    // Lets the transfer under way end, and hands its report to the job, in its time.
    void Step() {
        ASSERT_TRUE(engine::Thread::WaitForAll(60'000));
        const auto next = tolvane::TVENotificationCenter::sharedNotificationCenter()->NextTime();
        // Jumping to the due time lets a retry's wait pass without real waiting; with nothing
        // scheduled the clock stays put.
        if (next) engine::Clock::AdvanceMicroseconds(*next - engine::Clock::Microseconds());
        DeliverShellAnswers();
    }

    // A file that counts at its full length, without taking room on disk.
    void Fill(const std::string& name, int64_t bytes) const {
        test::WriteFile(InDocuments(name), "");
        std::filesystem::resize_file(InDocuments(name), bytes);
    }

    // Runs a whole job as the lobby does, and returns how it ended.
    DownloadStatus Install(const AssetList& assets) {
        DownloadStatus status = Manager::DownloadAndExtractToFolder("pets", assets);
        // An outcome known at once, such as UpToDate, skips the loop and leaves nothing to close.
        for (; status == Running; status = Manager::getCurrentStatus()) Step();
        if (status == Completed) Manager::CloseCurrentDownloadAndExtract();
        if (status == Failed) Manager::CloseFailedDownloadAndExtract();
        return status;
    }

    std::vector<std::string> RangesAskedOf(const std::string& name) const {
        std::vector<std::string> ranges;
        for (const auto& request : server.Requests(name)) ranges.push_back(request.range);
        return ranges;
    }

    test::TestServer server;
    test::LogRecorder log;
    std::string record = InDocuments("SlotsAssetVersions.json");
};

TEST_F(AssetDownload, FetchesOnlyWhatIsNotCurrentAndRecordsEveryVersion) {
    // Versions match the assets by position: a is current, b is recorded as newer than offered, c
    // is older and d has no entry. So just c and d are fetched, yet the record then takes the
    // offered versions, which lowers b from 3 to 2.
    test::WriteFile(record, R"({"pets":[1, 3, 1]})");
    const AssetList assets = {Offer("a"), Offer("b", 2), Offer("c", 2), Offer("d", 1.2345674f)};

    EXPECT_EQ(Manager::DownloadAndExtractToFolder("pets", assets), Running);
    ASSERT_TRUE(engine::Thread::WaitForAll(60'000));
    // With two archives to fetch, a finished transfer counts 33, and the other 16 points of its
    // archive come with the delivered report. The job therefore ends at 2 * 49 = 98, not 100.
    EXPECT_EQ(Manager::getCurrentProgress(), 33);
    Step();
    Step();
    EXPECT_EQ(Manager::getCurrentProgress(), 2 * (33 + 16));
    EXPECT_EQ(Manager::DownloadAndExtractToFolder("pets", assets), Completed);

    Manager::CloseCurrentDownloadAndExtract();
    EXPECT_TRUE(IsInstalled("c") && IsInstalled("d"));
    EXPECT_FALSE(exists(InDocuments("c.zip")));
    EXPECT_EQ(test::ReadFile(record), R"({"pets":[1.000000,2.000000,2.000000,1.234567]})");
    // The record keeps six decimals, so d reads back as 1.234567 against the 1.2345674 offered.
    // That loss must not pass for a newer version.
    EXPECT_EQ(Install(assets), UpToDate);
    EXPECT_EQ(Manager::getCurrentStatus(), NoJob);
    EXPECT_EQ(server.Requests().size(), 2u);

    Manager::ForgetInstalledVersions("pets");
    EXPECT_EQ(Install(assets), Completed);
    EXPECT_TRUE(IsInstalled("a"));
}

// An archive of up to 40 MB must not hold up a frame: its download's thread unpacks it, and the
// frame that hears of it finds it in place.
TEST_F(AssetDownload, AnArchiveIsUnpackedOnItsDownloadsThread) {
    const AssetList assets = {Offer("a"), Offer("b")};
    EXPECT_EQ(Manager::DownloadAndExtractToFolder("pets", assets), Running);
    ASSERT_TRUE(engine::Thread::WaitForAll(60'000));
    EXPECT_TRUE(IsInstalled("a"));
    // The second transfer does not start until a frame has heard of the first.
    EXPECT_FALSE(exists(InDocuments("b.zip")));

    Step();
    ASSERT_TRUE(engine::Thread::WaitForAll(60'000));
    EXPECT_TRUE(IsInstalled("b"));
    EXPECT_EQ(Manager::getCurrentStatus(), Running);
    Step();
    EXPECT_EQ(Manager::getCurrentStatus(), Completed);
    Manager::CloseCurrentDownloadAndExtract();
}

TEST_F(AssetDownload, GoesOnFromTheBytesOnDiskOrStartsOverWhereTheServerCannot) {
    // An unreadable record counts as an empty one.
    test::WriteFile(record, "not JSON");
    const AssetList assets = {Offer("cut"), Offer("plain"), Offer("whole"), Offer("stale")};
    const std::string half = std::to_string(test::ReadFile(dataFolder / "cut").size() / 2);
    server.Break("cut", Fault::CutShort, 1);
    server.Break("plain", Fault::IgnoreRange);
    // The server ignores the range asked for, so these two bytes cannot be continued and the
    // transfer begins again without a range.
    test::WriteFile(InDocuments("plain.zip"), "PK");
    test::WriteFile(InDocuments("whole.zip"), test::ReadFile(dataFolder / "whole"));
    // These three bytes are not the start of the archive. Continued from byte 3, the file misses
    // its checksum, so the second request asks for the whole.
    test::WriteFile(InDocuments("stale.zip"), "old");

    EXPECT_EQ(Install(assets), Completed);
    EXPECT_THAT(RangesAskedOf("cut"), ElementsAre("", "bytes=" + half + "-"));
    EXPECT_THAT(RangesAskedOf("plain"), ElementsAre("bytes=2-", ""));
    EXPECT_THAT(RangesAskedOf("stale"), ElementsAre("bytes=3-", ""));
    for (const char* name : {"cut", "plain", "whole", "stale"}) EXPECT_TRUE(IsInstalled(name));
}

TEST_F(AssetDownload, SurvivesThreeSetbacksInARowButNotFour) {
    float version = 0;
    for (const Fault fault : {Fault::NotFound, Fault::Refuse, Fault::Corrupt}) {
        // Braces evaluate from left to right, so both assets get the raised version. It has to
        // rise each round, or the versions recorded by the round before would make them up to
        // date.
        const AssetList assets = {Offer("one", ++version), Offer("two", version)};
        server.Break("one", fault, 4);
        const std::string recordBefore = version == 1 ? "{}" : test::ReadFile(record);
        EXPECT_EQ(Install(assets), Failed);
        EXPECT_EQ(test::ReadFile(InDocuments("one.zip")), "");
        EXPECT_EQ(test::ReadFile(record), recordBefore);

        // Six faults in one job are survived, because the count of setbacks starts again with each
        // archive.
        server.Break("one", fault, 3);
        server.Break("two", fault, 3);
        EXPECT_EQ(Install(assets), Completed);
    }
}

TEST_F(AssetDownload, AnArchiveIsFetchedAgainAfter1And2And4SecondsAndATapGoesAtOnce) {
    const AssetList assets = {Offer("one")};
    server.Break("one", Fault::NotFound, 5);
    // Waits for the threads on both sides of the delivery: first for a transfer whose report is
    // due, then for one that the delivery started.
    const auto requestsAfter = [&](int64_t microseconds) {
        engine::Clock::AdvanceMicroseconds(microseconds);
        EXPECT_TRUE(engine::Thread::WaitForAll(60'000));
        DeliverShellAnswers();
        EXPECT_TRUE(engine::Thread::WaitForAll(60'000));
        return server.Requests("one").size();
    };
    EXPECT_EQ(Manager::DownloadAndExtractToFolder("pets", assets), Running);
    EXPECT_EQ(requestsAfter(0), 1u);
    for (const int64_t wait : {1, 2, 4}) {
        const size_t before = server.Requests("one").size();
        // One microsecond short of the wait nothing is asked, and the next microsecond brings the
        // request. The three waits make four requests in all, after which the job gives up.
        EXPECT_EQ(requestsAfter(wait * kSecond - 1), before) << wait;
        EXPECT_EQ(requestsAfter(1), before + 1) << wait;
    }
    EXPECT_EQ(Manager::getCurrentStatus(), Failed);
    Manager::CloseFailedDownloadAndExtract();

    // The player's tap starts over at once, and a wait of the job before it changes nothing.
    EXPECT_EQ(Manager::DownloadAndExtractToFolder("pets", assets), Running);
    // The fifth and last fault meets the new job's first request. Its retry is due after 1 second
    // again, not after 8.
    EXPECT_EQ(requestsAfter(0), 5u);
    EXPECT_EQ(requestsAfter(kSecond), 6u);
    EXPECT_EQ(Install(assets), Completed);
    EXPECT_TRUE(IsInstalled("one"));
}

TEST_F(AssetDownload, NothingIsFetchedOrUnpackedWhereTheDataFolderHasNoRoomForIt) {
    const AssetList assets = {Offer("a"), Offer("b")};
    constexpr int64_t kMiB = int64_t{1} << 20;
    // Room for a transfer but not for what it may unpack, and then not for a transfer either,
    // which leaves the part of the archive from before.
    const struct {
        int64_t filled;
        size_t requests;
    } cases[] = {{220 * kMiB, 1}, {240 * kMiB, 0}};
    for (const auto& [filled, requests] : cases) {
        // The filler is emptied and resized each time, so the sizes replace each other and do not
        // add up.
        Fill("filler", filled);
        if (requests == 0) test::WriteFile(InDocuments("a.zip"), "PK");
        const size_t before = server.Requests().size();
        EXPECT_EQ(Install(assets), Failed) << filled;
        // At 220 MiB there is one request and no second: a lack of room is not retried as a failed
        // transfer is.
        EXPECT_EQ(server.Requests().size() - before, requests) << filled;
        EXPECT_FALSE(exists(InDocuments("a.zip")));
        EXPECT_FALSE(exists(InDocuments("pets")));
        EXPECT_EQ(test::ReadFile(record), "{}");
    }
    EXPECT_TRUE(log.Contains("No room for the assets of pets"));

    // What a real machine needs fits beside a great deal else.
    Fill("filler", 160 * kMiB);
    EXPECT_EQ(Install(assets), Completed);
    EXPECT_TRUE(IsInstalled("a") && IsInstalled("b"));
}

TEST_F(AssetDownload, AFailedJobLeavesTheInstalledFilesOrNone) {
    EXPECT_EQ(Install({Offer("a")}), Completed);
    // Failing before it unpacks anything, an update leaves the machine as it was, and no part of
    // the archive.
    server.Break("a", Fault::CutShort, 4);
    EXPECT_EQ(Install({Offer("a", 2)}), Failed);
    EXPECT_TRUE(IsInstalled("a"));
    EXPECT_FALSE(exists(InDocuments("a.zip")));

    // One that has unpacked part of what it brings leaves neither the old files nor the new.
    server.Break("b", Fault::NotFound, 4);
    // Archive a is unpacked by the time b runs out of tries, so the folder would mix versions. Its
    // record entry goes with it, since an entry without files would make the next job report
    // UpToDate.
    EXPECT_EQ(Install({Offer("a", 2), Offer("b", 2)}), Failed);
    EXPECT_FALSE(exists(InDocuments("pets")));
    EXPECT_EQ(test::ReadFile(record), "{}");

    // A first install starts from an empty folder, as after one that was cut off.
    test::WriteFile(InDocuments("pets/left"), "left");
    EXPECT_EQ(Install({Offer("a")}), Completed);
    EXPECT_FALSE(exists(InDocuments("pets/left")));
}

TEST_F(AssetDownload, AnArchiveThatDoesNotUnpackIsDeletedAndNotRecorded) {
    // One byte more than the largest entry allowed, though the zeros deflate to a small archive
    // that transfers normally. The entry before it unpacks first, so that its removal can be
    // checked too.
    const std::string vast(tolvane::ZipArchive::kLargestEntry + 1, '\0');
    test::WriteZip(dataFolder / "bomb", {{"first", "1"}, {"vast", vast, /*deflated=*/true}});
    const Asset bomb = OfferBytes("bomb", test::ReadFile(dataFolder / "bomb"));
    for (const Asset& unusable : {OfferBytes("junk", "no zip"), bomb}) {
        EXPECT_EQ(Install({Offer("a"), unusable}), Failed);
        EXPECT_FALSE(exists(InDocuments(unusable.fileName)));
        EXPECT_FALSE(exists(InDocuments("pets/first")));
        EXPECT_EQ(test::ReadFile(record), "{}");
    }
}

TEST_F(AssetDownload, AFileLargerThanAnyArchiveIsRefusedAndRemovedAndFailsAlone) {
    const AssetList assets = {Offer("vast")};
    for (const Fault fault : {Fault::Overstated, Fault::Endless}) {
        test::WriteFile(InDocuments("vast.zip"), "PK");
        server.Break("vast", fault);
        EXPECT_EQ(Install(assets), Failed);
        EXPECT_FALSE(exists(InDocuments("vast.zip")));
        server.Mend();
        EXPECT_EQ(Install(assets), Completed);
        // Otherwise the next fault would find the asset up to date and never come into play.
        Manager::ForgetInstalledVersions("pets");
    }
    EXPECT_TRUE(log.Contains("it announced more than the largest archive"));
    EXPECT_TRUE(log.Contains("it grew to more than the largest archive"));
}

TEST_F(AssetDownload, RefusesUnsafeNamesAndAddresses) {
    // Each call spoils one thing about an otherwise good request. The empty list at the end shows
    // that the refusal comes before any transfer.
    Asset asset = Offer("a");
    EXPECT_EQ(Manager::DownloadAndExtractToFolder("../pets", {asset}), Failed);
    EXPECT_EQ(Install({{"../a.zip", asset.url, asset.md5checksum}}), Failed);
    asset.url = "file://" + (dataFolder / "a");
    EXPECT_EQ(Install({asset}), Failed);
    EXPECT_THAT(server.Requests(), ElementsAre());
}

TEST_F(AssetDownload, AnotherFolderIsOnlyCheckedDuringAJobAndIsNotBlockedByItsFailure) {
    test::WriteFile(record, R"({"queens":[1]})");
    const AssetList assets = {Offer("a")};
    server.Break("/a", Fault::NotFound, 4);
    Manager::DownloadAndExtractToFolder("pets", assets);
    while (Manager::getCurrentStatus() == Running) {
        // While pets is under way, another folder gets just the result of comparing versions. The
        // four requests counted below are the tries for pets.
        EXPECT_EQ(Manager::DownloadAndExtractToFolder("queens", assets), UpToDate);
        EXPECT_EQ(Manager::DownloadAndExtractToFolder("kraken", assets), MustDownload);
        Step();
    }
    EXPECT_EQ(server.Requests().size(), 4u);

    EXPECT_EQ(Manager::DownloadAndExtractToFolder("pets", assets), Failed);
    // A failed job still answers for its own folder, but gives way to a job for another one.
    EXPECT_EQ(Manager::DownloadAndExtractToFolder("kraken", assets), Running);
    Step();
    EXPECT_EQ(Manager::getCurrentStatus(), Completed);
}

TEST_F(AssetDownload, WhatAnAbandonedJobLeftUnderWayReachesNobody) {
    server.Stall("slow");
    Manager::DownloadAndExtractToFolder("pets", {Offer("reported")});
    ASSERT_TRUE(engine::Thread::WaitForAll(60'000));
    // The transfer has ended but its report is not delivered yet, so it comes due while the next
    // job runs and must not be taken for that job's.
    Manager::CloseFailedDownloadAndExtract();

    Manager::DownloadAndExtractToFolder("pets", {Offer("slow")});
    ASSERT_TRUE(server.WaitForRequests("slow"));
    DeliverShellAnswers();
    EXPECT_EQ(Manager::getCurrentStatus(), Running);
    Manager::CloseFailedDownloadAndExtract();
    server.Release();
    Step();
    EXPECT_FALSE(exists(InDocuments("pets")));
}

// The lobby's first frame must not wait for a machine's packaged archives: a thread unpacks them,
// and the frame that hears of it only counts them.
TEST_F(AssetDownload, PackagedArchivesAreUnpackedWithoutATransferOnAThreadOfTheirOwn) {
    test::WriteZip(InDocuments("a.zip"), {{"a", Content("a")}});
    // An archive that is not on disk is recorded as version 0, which keeps the positions aligned
    // and lets a later job see it as outdated.
    Manager::ExtractDirectly("pets", {{.fileName = "absent.zip", .fileVersion = 3},
                                      {.fileName = "a.zip", .fileVersion = 2}});
    ASSERT_TRUE(engine::Thread::WaitForAll(60'000));
    EXPECT_TRUE(IsInstalled("a"));
    EXPECT_EQ(Manager::getCurrentStatus(), Running);
    Step();
    EXPECT_EQ(Manager::getCurrentStatus(), Completed);
    Manager::CloseCurrentDownloadAndExtract();
    EXPECT_EQ(test::ReadFile(record), R"({"pets":[0.000000,2.000000]})");

    test::WriteFile(InDocuments("junk.zip"), "no zip");
    Manager::ExtractDirectly("junk", {{.fileName = "junk.zip", .fileVersion = 1}});
    Step();
    EXPECT_EQ(Manager::getCurrentStatus(), Failed);
    Manager::CloseFailedDownloadAndExtract();
    EXPECT_FALSE(exists(InDocuments("junk.zip")));

    // With nothing to unpack there is no job to wait for.
    Manager::ExtractDirectly("ghosts", {{.fileName = "absent.zip", .fileVersion = 3}});
    EXPECT_EQ(Manager::getCurrentStatus(), NoJob);
    EXPECT_EQ(test::ReadFile(record), R"({"pets":[0.000000,2.000000],"ghosts":[0.000000]})");
}

TEST_F(AssetDownload, APausedTransferGoesOnWhenItIsResumed) {
    const Asset asset = Offer("a");
    const auto downloader = engine::MakeRef<RemoteDownloader>(nullptr);
    downloader->PauseDownload();
    downloader->StartDownload(asset.url, dataFolder / "copy");
    // The wait times out because the paused transfer keeps its thread busy.
    EXPECT_FALSE(engine::Thread::WaitForAll(100));

    downloader->ResumeDownload();
    Step();
    EXPECT_EQ(MD5::digestFile(dataFolder / "copy"), asset.md5checksum);
}

TEST(Md5, AgreesWithKnownDigests) {
    // In a 64-byte block, 56 bytes leave no room for the padding mark and the 8-byte length, which
    // need 9, so a second block is filled. A million bytes are 15,625 full blocks, and the padding
    // gets one of its own.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {std::string(56, '\xff'), "74444b7e7b01632f3277365c8ca35ec2"},
        {std::string(1'000'000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    const test::TemporaryFolder folder;
    // A missing file gives an empty string, unlike an empty file, which has a digest.
    EXPECT_EQ(MD5::digestFile(folder / "file"), "");
    for (const auto& [content, digest] : cases) {
        test::WriteFile(folder / "file", content);
        EXPECT_EQ(MD5::digestFile(folder / "file"), digest);
    }
}

}  // namespace
}  // namespace veltrano

/*
 * Builds small zip files, unpacks them into a temporary folder and compares what lies on disk
 * afterwards. The fixture's Unzip runs the whole sequence of open, unpack and close, and the log
 * recorder catches the messages. Besides the return value, the tests check what a refused or
 * failed archive leaves behind, since files from before must survive it.
 */
#include <gmock/gmock.h>

#include "framework/services/ZipArchive.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"
#include "support/ZipBuilder.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

class Unzipping : public testing::Test {
protected:
    bool Unzip(bool overwrite = true) {
        ZipArchive archive;
        // The result of opening is not looked at: after a failed open it is the unpacking that
        // reports failure, and closing must still succeed.
        archive.UnzipOpenFile(zip);
        const bool unpacked = archive.UnzipFileTo(target, overwrite);
        EXPECT_TRUE(archive.UnzipCloseFile());
        return unpacked;
    }

    test::TemporaryFolder folder;
    std::string zip = folder / "archive.zip";
    // Two levels deep, so that a name that climbs out by one still lands inside the temporary
    // folder, where the test can look for it.
    fs::path target = folder / "machines/pets";
    test::LogRecorder log;
};

TEST_F(Unzipping, WritesFilesAndFoldersAndOverwritesOnlyWhenAsked) {
    const std::string large(10'000, 'x');
    // Backslashes separate folders too, the two dots in "a..png" are part of a name, a trailing
    // slash makes a folder, and an entry without content makes an empty file.
    test::WriteZip(zip, {{"kept", "new"}, {"art\\deep\\a..png", large}, {"bare/"}, {"empty"}});
    test::WriteFile(target / "kept", "old");

    // Keeping an existing file counts as success.
    EXPECT_TRUE(Unzip(/*overwrite=*/false));
    EXPECT_EQ(test::ReadFile(target / "kept"), "old");
    EXPECT_EQ(test::ReadFile(target / "art/deep/a..png"), large);
    EXPECT_TRUE(fs::is_directory(target / "bare"));
    EXPECT_TRUE(fs::is_regular_file(target / "empty"));
    EXPECT_TRUE(log.Contains("[ZipArchive] 4 entries in the zip file"));

    EXPECT_TRUE(Unzip());
    EXPECT_EQ(test::ReadFile(target / "kept"), "new");
}

TEST_F(Unzipping, RefusesAnEntryThatWouldLandOutsideTheFolder) {
    const std::string escaped = folder / "machines/escaped";
    // The names climb out with either slash, climb out from within a subfolder, or give an
    // absolute path. Each leads to machines/escaped.
    for (const char* name : {"../escaped", "..\\escaped", "a/../../escaped", escaped.c_str()}) {
        test::WriteZip(zip, {{"first", "1"}, {name, "x"}});
        EXPECT_FALSE(Unzip()) << name;
        EXPECT_FALSE(fs::exists(escaped)) << name;
        // Not even the harmless first entry or the target folder itself may remain.
        EXPECT_FALSE(fs::exists(folder / "machines")) << name;
    }
}

// Archives that a few kilobytes of download would unpack to gigabytes of disk.
TEST_F(Unzipping, RefusesWhatUnpacksBeyondItsBoundsAndRemovesWhatItWrote) {
    for (const auto& [entries, unpacks] : test::ArchivesAtTheUnpackingBounds()) {
        test::WriteZip(zip, entries);
        fs::remove_all(folder / "machines");
        test::WriteFile(folder / "machines/kept", "old");

        EXPECT_EQ(Unzip(), unpacks) << entries.size() << " entries";
        if (!unpacks) {
            // The one thing left is "kept": the count is recursive and includes folders, so a
            // leftover empty folder would fail it as well.
            EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder / "machines"), {}), 1);
        }
        EXPECT_EQ(test::ReadFile(folder / "machines/kept"), "old");
    }
    EXPECT_TRUE(log.Contains("[ZipArchive] Refused an archive of too many entries"));
}

TEST_F(Unzipping, ADamagedEntryFailsAndLeavesTheOldFile) {
    test::WriteZip(zip, {{"map", "treasure"}});
    std::string bytes = test::ReadFile(zip);
    // Changes one letter of the content inside the zip, which needs the text to be stored there
    // uncompressed. Names and sizes still agree, but the content no longer matches its checksum.
    bytes[bytes.find("treasure")] = 'T';
    test::WriteFile(zip, bytes);
    test::WriteFile(target / "map", "old");

    EXPECT_FALSE(Unzip());
    EXPECT_TRUE(log.Contains("[ZipArchive] Failed to reading zip file"));
    EXPECT_EQ(test::ReadFile(target / "map"), "old");
    // The old file is alone in the folder, so no partly written file stays beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(target), {}), 1);
}

TEST_F(Unzipping, FailsWithoutAnArchiveWithoutEntriesAndWhereItCannotWrite) {
    // No zip has been written yet, so there is nothing to open.
    EXPECT_FALSE(Unzip());
    EXPECT_TRUE(log.Contains("[ZipArchive] Failed"));
    EXPECT_TRUE(log.Contains("[ZipArchive] Error occurs"));

    // One archive is empty; in the others a file takes the name of a folder, or a folder would be
    // needed where a file already is.
    const std::vector<test::ZipEntry> archives[] = {
        {}, {{"a/"}, {"a", "x"}}, {{"b"}, {"b/c", "x"}}};
    for (const auto& entries : archives) {
        test::WriteZip(zip, entries);
        EXPECT_FALSE(Unzip());
    }
}

}  // namespace
}  // namespace tolvane

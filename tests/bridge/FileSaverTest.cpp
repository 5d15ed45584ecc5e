/*
 * Runs the file calls of TVEFileSaverAdapter, and some of their bridge counterparts, against real
 * folders. Results are checked on the disk, in the returned values and in the failure log. The
 * fixture writes a small package, starts the shell on it and then records the log; each test makes
 * the downloads and archives it needs. The adapter mostly takes full paths where the bridge takes
 * names relative to the documents folder.
 */
#include "bridge/FileSaverJni.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "framework/services/ZipArchive.h"
#include "support/LogRecorder.h"
#include "support/ShellTest.h"
#include "support/ZipBuilder.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using Files = TVEFileSaverAdapter;
using test::ReadFile;
using testing::IsEmpty;

// Gives the path back so that an archive can be built inside the call that uses it.
std::string ZipAt(const std::string& path, const std::vector<test::ZipEntry>& entries) {
    test::WriteZip(path, entries);
    return path;
}

// A base, so that the package exists before the shell starts.
struct SmallPackage {
    // Members are initialised in the order of their declaration, so the folder has to stand before
    // the package written into it.
    test::TemporaryFolder packageFolder;
    // The byte FF cannot occur in UTF-8, so a copy that passed through text would not come out
    // equal.
    std::string package = ZipAt(packageFolder / "package.zip", {{"assets/Skin.zip", "\xFF\x01skin"},
                                                                {"secret", "beside the assets"}});
};

// Bases are built in the order they are listed: SmallPackage has to stay ahead of ShellTest, whose
// constructor takes the package's path.
class FileSaver : protected SmallPackage, public test::ShellTest {
protected:
    FileSaver() : ShellTest(package) {}

    std::vector<std::string> Failures() const { return log.Lines(engine::LogLevel::Failure); }

    // A member is built after the bases, so what is logged while they are constructed is not among
    // the Failures.
    test::LogRecorder log;
};

TEST_F(FileSaver, WritesAppendsAndRemovesInTheDocumentsFolder) {
    const std::string path = Files::GetFilePathInDocuments("GAME_LOG");
    EXPECT_EQ(path, InDocuments("GAME_LOG"));
    EXPECT_EQ(Files::GetFilePathInDocuments("machine/"), InDocuments("machine/"));
    EXPECT_FALSE(Files::FileExistAtPath(path));

    // Appending creates the file when there is none. The text is longer than the "one " saved
    // next, so a save that did not cut the old content would leave a tail.
    Files::AppendContentToFileInDocuments("GAME_LOG", "a long first text");
    EXPECT_TRUE(Files::FileExistAtPath(path));
    Files::SaveFileContentToDocuments("GAME_LOG", "one ");
    // The four bytes are a single UTF-8 character beyond 16 bits, which JNI's modified UTF-8
    // spells differently. They have to reach the file and come back in the standard form.
    Files::AppendContentToFileInDocuments("GAME_LOG", "\xF0\x9F\xA6\x9C");
    EXPECT_EQ(Files::GetFileFileContent(path), "one \xF0\x9F\xA6\x9C");
    EXPECT_EQ(bridge::GetFileFileContentJni("GAME_LOG"), ReadFile(path));

    Files::CreateFolderInPath(InDocuments("machine/art"));
    EXPECT_TRUE(fs::is_directory(InDocuments("machine/art")));
    Files::SaveFileContentToDocuments("machine/art/a.txt", "a");
    // "machine" is a folder that still holds files, "absent" does not exist, and the last is a
    // full path inside the documents folder. None of them may log a failure.
    for (const std::string name : {"machine", "absent", path.c_str()})
        Files::RemoveFileInDocuments(name);
    EXPECT_FALSE(fs::exists(InDocuments("machine")));
    EXPECT_THAT(Failures(), IsEmpty());
    // Reading a removed file gives an empty text. This stands after the check of the log, so
    // whatever the read logs does not count.
    EXPECT_EQ(Files::GetFileFileContent(path), "");
}

// A second name for the old file shows whether it was ever opened for writing.
TEST_F(FileSaver, AWholeFileWriteNeverTouchesTheOldContent) {
    Files::SaveFileContentToDocuments("folder/versions.json", "old");
    // Both names lead to the same content on the disk. Writing in place would change "old" too,
    // while putting a new file under the name leaves it alone.
    fs::create_hard_link(InDocuments("folder/versions.json"), dataFolder / "old");
    Files::SaveFileContentToDocuments("folder/versions.json", "new");

    EXPECT_EQ(ReadFile(dataFolder / "old"), "old");
    EXPECT_EQ(ReadFile(InDocuments("folder/versions.json")), "new");
    // One entry means that the save left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(InDocuments("folder")), {}), 1);
}

TEST_F(FileSaver, NoNameReachesOutsideTheDocumentsFolder) {
    const std::string victim = dataFolder / "documents-victim";
    test::WriteFile(victim, "intact");
    // Three ways out: climbing directly, climbing after a folder (the first ".." only cancels "a",
    // the second leaves), and a full path.
    for (const std::string name :
         {"../documents-victim", "a/../../documents-victim", victim.c_str()}) {
        EXPECT_EQ(Files::GetFilePathInDocuments(name), "");
        EXPECT_EQ(bridge::GetFileFileContentJni(name), "");
        Files::SaveFileContentToDocuments(name, "written");
        Files::AppendContentToFileInDocuments(name, "appended");
        Files::RemoveFileInDocuments(name);
        Files::CreateFolderInPath(name + "-folder");
    }
    // The entry is resolved from the "machine" folder, so it takes two steps up to reach the
    // victim.
    bridge::ExtractFilesInJni(
        ZipAt(InDocuments("slip.zip"), {{"../../documents-victim", "unpacked"}}), "machine");
    EXPECT_EQ(ReadFile(victim), "intact");
    EXPECT_FALSE(fs::exists(victim + "-folder"));

    // These would name the documents folder itself or its parent. The surviving archive shows that
    // nothing was removed.
    for (const std::string name : {"", ".", ".."}) Files::RemoveFileInDocuments(name);
    EXPECT_TRUE(fs::exists(InDocuments("slip.zip")));
}

TEST_F(FileSaver, FindsAndCopiesPackagedAssets) {
    const std::string name = Files::GetFilePathInBundle("Skin", "zip");
    EXPECT_TRUE(Files::FileExistAtPath(name));
    // Names of assets are case-sensitive. "secret" is in the package too, but outside its
    // "assets/" folder, so it is not found either.
    EXPECT_FALSE(Files::FileExistAtPath("skin.zip"));
    EXPECT_FALSE(Files::FileExistAtPath("secret"));

    Files::CopyFromAssets(name);
    EXPECT_EQ(ReadFile(InDocuments("Skin.zip")), "\xFF\x01skin");
    Files::CopyFromAssets("absent.zip");
    EXPECT_FALSE(fs::exists(InDocuments("absent.zip")));
    EXPECT_TRUE(log.Contains("absent.zip"));
}

TEST_F(FileSaver, ExtractionReplacesFilesAndSaysWhetherItWorked) {
    const std::string folder = InDocuments("machine");
    // Longer than the "new" that replaces it, so leftovers of the old text would show.
    test::WriteFile(folder + "/a.txt", "the older text");
    const std::string archive =
        ZipAt(InDocuments("good.zip"), {{"a.txt", "new"}, {"art/b.txt", "b"}});
    EXPECT_TRUE(Files::ExtractFilesIn(archive, folder));
    EXPECT_EQ(ReadFile(folder + "/a.txt"), "new");
    bridge::ExtractFilesInJni(archive, "by-the-shell");
    EXPECT_EQ(ReadFile(InDocuments("by-the-shell/art/b.txt")), "b");

    EXPECT_FALSE(Files::ExtractFilesIn(InDocuments("absent.zip"), folder));
    EXPECT_FALSE(Files::ExtractFilesIn(ZipAt(InDocuments("slip.zip"), {{"../x", "x"}}), folder));
}

// The shell's own unpacking keeps the library's bounds, and what it refuses leaves the folder as
// it was.
TEST_F(FileSaver, TheShellRefusesWhatUnpacksBeyondTheBoundsAndRemovesWhatItWrote) {
    const std::string folder = InDocuments("machine");
    for (const auto& [entries, unpacks] : test::ArchivesAtTheUnpackingBounds()) {
        // Every archive starts with a folder that holds only "kept", so the count below does not
        // depend on the one before.
        fs::remove_all(folder);
        test::WriteFile(folder + "/kept", "old");
        // The log grows over all the archives, so only the difference tells whether this one
        // failed.
        const size_t failures = Failures().size();
        bridge::ExtractFilesInJni(ZipAt(InDocuments("bound.zip"), entries), "machine");

        const auto files = std::distance(fs::recursive_directory_iterator(folder), {});
        // "kept" is the 1, and each entry adds one item when the archive unpacks. After a refusal
        // only "kept" may be left, even if some entries had already been written.
        EXPECT_EQ(files, unpacks ? 1 + entries.size() : 1) << entries.size() << " entries";
        EXPECT_EQ(ReadFile(folder + "/kept"), "old");
        EXPECT_EQ(Failures().size() == failures, unpacks) << entries.size() << " entries";
    }
}

TEST_F(FileSaver, TheShellMakesTheFolderThatAnArchiveIsUnpackedInto) {
    // No archive is opened, so unpacking has to fail, yet the folder appears: it is made whether
    // or not there is anything to unpack.
    ZipArchive nothingOpen;
    EXPECT_FALSE(nothingOpen.UnzipFileTo(InDocuments("machine"), /*overwrite=*/true));
    EXPECT_TRUE(fs::is_directory(InDocuments("machine")));

    // The shell makes none outside the documents folder.
    const std::string outside = dataFolder / "outside";
    EXPECT_FALSE(nothingOpen.UnzipFileTo(outside, /*overwrite=*/true));
    EXPECT_FALSE(fs::exists(outside));
}

TEST_F(FileSaver, MovesADownloadIntoTheDocumentsOnce) {
    test::WriteFile(dataFolder / "downloads/map.txt", "X");
    EXPECT_TRUE(Files::SaveFileToDocumentsFromDownloads("map.txt"));
    // The first call moved the file away, so the second finds nothing. It must not harm the copy
    // already in the documents.
    EXPECT_FALSE(Files::SaveFileToDocumentsFromDownloads("map.txt"));
    EXPECT_EQ(ReadFile(InDocuments("map.txt")), "X");

    EXPECT_NE(Files::GetUserAgent(), "");
    Files::TestFunction();
    EXPECT_THAT(Failures(), IsEmpty());
}

}  // namespace
}  // namespace tolvane

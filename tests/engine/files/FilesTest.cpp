#include <gmock/gmock.h>

#include "engine/core/Array.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/SAXParser.h"
#include "engine/files/UserDefault.h"
#include "engine/system/Thread.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"
#include "support/ZipBuilder.h"

namespace engine {
namespace {

class Files : public testing::Test {
protected:
    void UsePackage(const std::vector<test::ZipEntry>& entries) {
        test::WriteZip(package, entries);
        FileUtils::SetPackagePath(package);
    }

    std::string FileWith(const std::string& content) {
        test::WriteFile(folder / "file", content);
        return folder / "file";
    }

    test::TemporaryFolder folder;
    std::string package = folder / "package.zip";
    test::LogRecorder log;
};

TEST_F(Files, ARelativePathIsAResourceOfThePackageAndAFullOneAPlainFile) {
    const std::string binary("a\0b", 3);
    UsePackage({{"assets/art/Icon.png", binary}, {"assets/empty"}, {"outside.txt", "x"}});

    EXPECT_EQ(FileUtils::ReadFile("art/Icon.png"), binary);
    EXPECT_EQ(FileUtils::ReadFile(FileUtils::FullPath("art/Icon.png")), binary);
    EXPECT_EQ(FileUtils::ReadFile("empty"), "");
    EXPECT_EQ(FileUtils::ReadFile(FileWith(binary)), binary);
    for (const char* path : {"art/icon.png", "outside.txt", "", "/nowhere/at/all"}) {
        EXPECT_FALSE(FileUtils::Exists(path)) << path;
        EXPECT_EQ(FileUtils::ReadFile(path), std::nullopt) << path;
    }
    EXPECT_TRUE(FileUtils::Exists(folder.path()));
    EXPECT_EQ(FileUtils::ReadFile(folder.path()), std::nullopt);
}

TEST_F(Files, ADamagedPackageReadsAsNothing) {
    UsePackage({{"assets/a", "treasure"}});
    std::string bytes = test::ReadFile(package);
    bytes[bytes.find("treasure")] = 'T';
    FileUtils::SetPackagePath(FileWith(bytes));
    EXPECT_EQ(FileUtils::ReadFile("a"), std::nullopt);
    EXPECT_TRUE(log.Contains("assets/a is damaged"));

    FileUtils::SetPackagePath(FileWith("not a zip"));
    EXPECT_FALSE(FileUtils::Exists("a"));
}

TEST_F(Files, ThreadsReadThePackageSideBySide) {
    UsePackage({{"assets/a", std::string(20'000, 'a')}, {"assets/b", std::string(20'000, 'b')}});
    for (const char letter : {'a', 'b', 'a'}) {
        Thread::Detach([letter] {
            for (int i = 0; i < 50; ++i) {
                EXPECT_TRUE(FileUtils::ReadFile({letter}) == std::string(20'000, letter));
            }
        });
    }
    EXPECT_TRUE(Thread::WaitForAll(60'000));
}

// A cursor kept from an earlier read follows the package when it is opened anew.
TEST_F(Files, APackageOpenedAnewIsReadAnew) {
    UsePackage({{"assets/a", "old"}});
    EXPECT_EQ(FileUtils::ReadFile("a"), "old");
    package = folder / "update.zip";
    UsePackage({{"assets/b", "x"}, {"assets/a", "new and longer"}});
    EXPECT_EQ(FileUtils::ReadFile("a"), "new and longer");
}

TEST_F(Files, APlainFileNameCannotLeaveItsFolder) {
    for (const char* name : {"skin.zip", "a..b", ".hidden", "Käpt'n Blaubär"}) {
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    }
    for (const char* name : {"", ".", "..", "a/b", "/a", "..\\a", "a\n"}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
    EXPECT_FALSE(IsPlainFileName({"..\0a", 4}));
}

TEST_F(Files, XmlReachesTheDelegateInOrder) {
    struct Recorder : SAXDelegate {
        void StartElement(const std::string& name, const XmlAttributes& attributes) override {
            heard += "(" + name;
            for (const auto& [key, value] : attributes) heard += " " + key + "=" + value;
        }
        void EndElement(const std::string& name) override { heard += " " + name + ")"; }
        void Text(std::string_view text) override { heard += text; }
        std::string heard;
    } recorder;

    EXPECT_TRUE(SAXParser(recorder).ParseFile(FileWith("<a x='1' y='2'>:&lt;:<b/></a>")));
    EXPECT_EQ(recorder.heard, "(a x=1 y=2:<:(b b) a)");
    EXPECT_FALSE(SAXParser(recorder).ParseFile("missing.xml"));
}

TEST_F(Files, APropertyListBecomesADictionary) {
    const Ref<Dictionary> list = ReadPropertyList(FileWith(R"(<?xml version="1.0"?>
        <plist version="1.0"><dict>
            <key>speed</key> <real>2.5</real>
            <key>inner</key> <dict><key>on</key><true/><key>off</key><false/></dict>
            <key>names</key> <array><string>rum &amp; gold</string><string/></array>
        </dict></plist>)"));

    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 3u);
    EXPECT_EQ(list->Value("speed").AsDouble(), 2.5);
    EXPECT_EQ(list->Get<Dictionary>("inner")->Value("on").text(), "1");
    EXPECT_EQ(list->Get<Dictionary>("inner")->Value("off").text(), "0");
    EXPECT_EQ(list->Get<Array>("names")->At<String>(0)->text(), "rum & gold");
    EXPECT_EQ(list->Get<Array>("names")->At<String>(1)->text(), "");
}

TEST_F(Files, AHostilePropertyListDoesNoHarm) {
    for (const char* xml : {"", "<plist><dict><key>a</key>", "<plist><array/></plist>"}) {
        EXPECT_FALSE(ReadPropertyList(FileWith(xml))) << xml;
    }
    std::string opening, closing;
    for (int depth = 0; depth < 100'000; ++depth) opening += "<dict>", closing += "</dict>";
    EXPECT_TRUE(ReadPropertyList(FileWith(opening + closing)));
}

TEST_F(Files, TheEnginesDefaultsComeBackAfterAFlush) {
    UserDefault::Open(folder / "defaults.plist");
    UserDefault::Set("<key>", "this & that");
    UserDefault::Flush();
    UserDefault::Set("unflushed", "x");

    UserDefault::Open(folder / "defaults.plist");
    EXPECT_EQ(UserDefault::Get("<key>"), "this & that");
    EXPECT_EQ(UserDefault::Get("unflushed"), "");
}

}  // namespace
}  // namespace engine

// Unpacking a download: nothing lands outside the folder. The input is an archive or, unless it
// starts like one, the names of an archive's entries, one to a line.

#include "bridge/TVEFileSaverAdapter.h"
#include "framework/services/TVEString.h"
#include "fuzz/harness/Target.h"
#include "support/TemporaryFolder.h"
#include "support/ZipBuilder.h"

namespace {

namespace fs = std::filesystem;

// Deep enough for an entry that climbs out to stay in sight.
const fs::path kDestination = "1/2/3/4/machine";

void WriteArchive(const std::string& path, const std::string& input) {
    if (input.starts_with("PK")) return test::WriteFile(path, input);
    std::vector<test::ZipEntry> entries;
    for (const std::string& name : tolvane::TVEString::componentsSeparatedByString(input, "\n")) {
        entries.push_back({name, "gold"});
    }
    test::WriteZip(path, entries);
}

// The walk stops at the destination, since a path inside it may be longer than the system takes.
void ExpectOnlyTheWayTo(const fs::path& destination, fs::path folder) {
    for (const fs::path& step : destination) {
        for (const fs::path& found : fs::directory_iterator(folder))
            EXPECT_EQ(found, folder / step);
        folder /= step;
    }
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
    return {Served("assets/petsonboard_definition.zip"), "skin/\nskin/a.png\nskin\\b.png", "../a"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const test::TemporaryFolder downloads;
    WriteArchive(downloads / "machine.zip", fuzz::Text(data, size));

    const test::TemporaryFolder documents;
    fs::create_directories(documents / kDestination);
    tolvane::TVEFileSaverAdapter::ExtractFilesIn(downloads / "machine.zip",
                                                 documents / kDestination);
    ExpectOnlyTheWayTo(kDestination, documents.path());
    return 0;
}

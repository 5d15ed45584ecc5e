/*
 * Writes ZIP archives from lists of entries with minizip, and builds such lists just inside and
 * just outside the limits that `ZipArchive` sets.
 */
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "framework/services/ZipArchive.h"

namespace test {

void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    const zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    // A failure here returns from this function alone; the caller goes on.
    ASSERT_NE(archive, nullptr) << path;
    for (const auto& [name, content, deflated] : entries) {
        // No entry is closed by hand: opening the next one, or closing the archive, finishes it.
        EXPECT_EQ(zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0,
                                      nullptr, deflated ? Z_DEFLATED : 0,
                                      deflated ? Z_BEST_SPEED : Z_NO_COMPRESSION),
                  ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(archive, content.data(), content.size()), ZIP_OK);
    }
    EXPECT_EQ(zipClose(archive, nullptr), ZIP_OK);
}

std::vector<ArchiveAtABound> ArchivesAtTheUnpackingBounds() {
    using tolvane::ZipArchive;
    const auto filled = [](uint64_t size) { return std::string(size, 'x'); };
    // Empty entries named "0", "1" and so on, so that their number alone counts.
    const auto many = [](uint64_t count) {
        std::vector<ZipEntry> entries;
        for (uint64_t entry = 0; entry < count; ++entry) entries.push_back({std::to_string(entry)});
        return entries;
    };
    // Rounded down, so three thirds fit. With a limit of 100 a third is 33: 99 is within it, and
    // 33 + 33 + 35 = 101 is over.
    const uint64_t third = ZipArchive::kLargestContent / 3;
    return {
        {{{"a/small", "1"}, {"a/b/vast", filled(ZipArchive::kLargestEntry + 1), true}}, false},
        {{{"a", filled(ZipArchive::kLargestEntry), true}}, true},
        {{{"a", filled(third), true}, {"b", filled(third), true}, {"c", filled(third + 2), true}},
         false},
        {{{"a", filled(third), true}, {"b", filled(third), true}, {"c", filled(third), true}},
         true},
        {many(ZipArchive::kMostEntries + 1), false},
        {many(ZipArchive::kMostEntries), true},
    };
}

}  // namespace test

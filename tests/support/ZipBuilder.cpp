#include "support/ZipBuilder.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace test {

void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    const zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(archive, nullptr) << path;
    for (const auto& [name, content, deflated] : entries) {
        EXPECT_EQ(zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0,
                                      nullptr, deflated ? Z_DEFLATED : 0,
                                      deflated ? Z_BEST_SPEED : Z_NO_COMPRESSION),
                  ZIP_OK);
        EXPECT_EQ(zipWriteInFileInZip(archive, content.data(), content.size()), ZIP_OK);
    }
    EXPECT_EQ(zipClose(archive, nullptr), ZIP_OK);
}

}  // namespace test

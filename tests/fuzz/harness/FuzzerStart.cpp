/*
 * Prepares a libFuzzer run before its first input: from then on a failed expectation aborts the
 * process. When VIROD_WRITE_SEEDS names a folder, the target's seeds are written there too.
 */
#include <cstdlib>

#include "fuzz/harness/Target.h"
#include "support/TemporaryFolder.h"

namespace {

// A crash is what makes libFuzzer save the input.
class AbortOnFailure : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) std::abort();
    }
};

void WriteSeeds(const std::filesystem::path& folder) {
    int number = 0;
    for (const std::string& seed : fuzz::Seeds()) {
        test::WriteFile(folder / ("seed-" + std::to_string(++number)), seed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // GoogleTest's listener list takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);
    fuzz::WatchLog();
    if (const char* folder = std::getenv("VIROD_WRITE_SEEDS")) WriteSeeds(folder);
    return 0;
}

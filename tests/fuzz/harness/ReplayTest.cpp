#include <cerrno>

#include "fuzz/harness/Target.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

void Replay(const std::string& name, const std::string& input) {
    SCOPED_TRACE(name);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// The cases are what fuzzing has found. They lie in a folder named like the program.
TEST(Replay, SurvivesASeedAndTheKeptCases) {
    fuzz::WatchLog();
    Replay("the first seed", fuzz::Seeds().at(0));

    const fs::path folder = fs::path("cases") / program_invocation_short_name;
    ASSERT_TRUE(fs::exists(folder.parent_path())) << "run this from tests/fuzz";
    if (!fs::exists(folder)) return;
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        Replay(file, test::ReadFile(file));
    }
}

}  // namespace

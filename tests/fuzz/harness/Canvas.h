#pragma once

#include "fuzz/harness/Target.h"
#include "support/GraphicsTest.h"

namespace fuzz {

// One GL context and one folder for all of a target's inputs. A pixel is enough to draw on.
class Canvas : public test::GraphicsTest {
public:
    static Canvas& Shared() {
        static Canvas canvas;
        return canvas;
    }

    // Returns the file's full path.
    std::string Write(const std::string& name, const std::string& content) const {
        test::WriteFile(folder / name, content);
        return folder / name;
    }
    std::string PathOf(const std::string& name) const { return folder / name; }

private:
    Canvas() : GraphicsTest(1, 1) {
        UseWindow(960, 640);
        WatchLog();
    }
    void TestBody() override {}
};

}  // namespace fuzz

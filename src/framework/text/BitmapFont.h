#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tolvane {

// One glyph of a bitmap font, in points.
struct TVEFontLetter {
    int id = 0;
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;
    float xoffset = 0;
    float yoffset = 0;
    float xadvance = 0;
};

struct TVEFontKerning {
    int first = 0;
    int second = 0;
    float amount = 0;
};

// What a BMFont XML file says. It never changes, so all who draw with the font share one.
class BitmapFont {
public:
    static constexpr size_t kMaxLetters = 200;

    // A font of the package is read once. One that cannot be read is logged and has no glyphs.
    static std::shared_ptr<const BitmapFont> Load(const std::string& name, bool skipHalfSize);

    // The file's last glyph stands in for those that it lacks. Null when it has none at all.
    const TVEFontLetter* LetterFor(uint8_t code) const {
        return letters_.empty() ? nullptr : &letters_[letterIndices_[code]];
    }
    float lineHeight() const { return lineHeight_; }
    const std::vector<TVEFontKerning>& kernings() const { return kernings_; }

private:
    class Reader;

    void IndexLetters();

    std::vector<TVEFontLetter> letters_;
    std::array<uint8_t, 256> letterIndices_{};
    std::vector<TVEFontKerning> kernings_;
    float lineHeight_ = 0;
};

}  // namespace tolvane

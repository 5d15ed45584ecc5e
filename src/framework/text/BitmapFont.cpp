/*
 * Loads bitmap font descriptions from XML and shares the packaged ones for the life of the
 * process. `Load` resolves the file name for the asset density, tries the cache, and otherwise
 * lets the SAX parser drive `Reader`, which fills the font's line height, letters and kernings.
 * `IndexLetters` then builds the table from character code to letter position, so it must run
 * after parsing.
 */
#include "framework/text/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Text.h"
#include "engine/files/SAXParser.h"
#include "engine/system/Log.h"
#include "framework/display/AssetDensity.h"

namespace tolvane {
namespace {

// No glyph is larger than a texture; the limit keeps a damaged file from overflowing the cursor.
constexpr double kLargestLength = 16384;

}  // namespace

class BitmapFont::Reader : public engine::SAXDelegate {
public:
    // Holds a reference, so the font must outlive the reader; in `Load` both live through the
    // parse.
    Reader(BitmapFont& font, float texelsPerPoint) : font_(font), texelsPerPoint_(texelsPerPoint) {}

    void StartElement(const std::string& name, const engine::XmlAttributes& attributes) override {
        // Character codes are read through this one because they must stay unscaled:
        // `IndexLetters` compares them with the codes themselves.
        const auto whole = [&](std::string_view key) {
            return engine::ToInt(engine::AttributeText(attributes, key));
        };
        const auto points = [&](std::string_view key) {
            return ToPoints(engine::ToDouble(engine::AttributeText(attributes, key)));
        };

        if (name == "common") {
            font_.lineHeight_ = ToPoints(whole("lineHeight"));
        } else if (name == "char" && font_.letters_.size() < kMaxLetters) {
            font_.letters_.push_back({whole("id"), points("width"), points("height"), points("x"),
                                      points("y"), points("xoffset"), points("yoffset"),
                                      points("xadvance")});
        } else if (name == "kerning") {
            font_.kernings_.push_back({static_cast<int>(points("first")),
                                       static_cast<int>(points("second")), points("amount")});
        }
    }
    void EndElement(const std::string& /*name*/) override {}

private:
    float ToPoints(double texels) const {
        // At 2 texels per point, 30 becomes 15. A length of 20000 becomes 0, and so does a NaN,
        // which fails the comparison.
        return std::abs(texels) <= kLargestLength ? texels / texelsPerPoint_ : 0;
    }

    BitmapFont& font_;
    float texelsPerPoint_;
};

std::shared_ptr<const BitmapFont> BitmapFont::Load(const std::string& name, bool skipHalfSize) {
    // Allocated once and never freed, so no destructor runs on it at exit.
    static auto* packaged = new std::map<std::string, std::shared_ptr<const BitmapFont>>;
    const AssetDensity density(skipHalfSize);
    const std::string file = density.FileName(name, "fnt");
    // The key is the resolved file name, so one font name can have an entry for each file it
    // resolves to.
    if (const auto found = packaged->find(file); found != packaged->end()) return found->second;

    auto font = std::make_shared<BitmapFont>();
    Reader reader(*font, density.TexelsPerPoint());
    // A failed parse still returns a font, with whatever was read before the failure. It is not
    // cached, so the next call tries the file again.
    if (!engine::SAXParser(reader).ParseFile(file)) {
        engine::LogFailure("Parsing failed in FontManager! Something went wrong!");
        engine::LogMissingAsset("font", file);
    } else if (!file.starts_with('/')) {  // A download may replace a file outside the package.
        packaged->emplace(file, font);
    }
    font->IndexLetters();
    return font;
}

void BitmapFont::IndexLetters() {
    // The search below needs a last letter to step back from.
    if (letters_.empty()) return;
    for (int code = 0; code < std::ssize(letterIndices_); ++code) {
        // The search stops short of the last letter, so a code that is not found lands on it and
        // the last letter serves as the fallback. With ids 65, 66, 32, code 66 gives 1 and code 67
        // gives 2. Of two letters with one id, the first wins.
        const auto letter =
            std::ranges::find(letters_.begin(), letters_.end() - 1, code, &TVEFontLetter::id);
        letterIndices_[code] = letter - letters_.begin();
    }
}

}  // namespace tolvane

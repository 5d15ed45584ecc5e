#pragma once

#include <string>
#include <string_view>

#include "framework/display/TextureUse.h"
#include "framework/text/TVEFontManager.h"
#include "popups/kit/Look.h"

namespace slots {

// A bitmap font, ready to draw, that holds its own texture. Texts stand on their point.
class Font : public tolvane::TVEFontManager {
public:
    // The texture is the file's name followed by "_0", unless another is named.
    explicit Font(const std::string& file, Color color = kWhite, float spacing = 0,
                  const std::string& texture = "");

    void DrawCentred(Point at, std::string_view text);
    void DrawLeft(Point at, std::string_view text);
    void DrawRight(Point at, std::string_view text);
    // Centred on the point both ways, as on a button.
    void DrawCaption(Point centre, std::string_view text);

    float HalfLine() const { return getHeightOfString() / 2; }
    // The texture that a font of that file holds unless another is named.
    static std::string PageOf(const std::string& file) { return file + "_0"; }

private:
    tolvane::TextureUse texture_;
};

// A panel's title and body text, and the lettering of buttons.
inline constexpr char kTitleFont[] = "borisblack_56";
inline constexpr char kBodyFont[] = "impressBT_40_normal";
inline constexpr char kCaptionFont[] = "impressBT_40";

}  // namespace slots

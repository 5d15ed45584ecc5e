#pragma once

#include <pango/pangocairo.h>

#include <string>

#include "support/Files.h"
#include "support/Handle.h"

namespace assets {

// An installed font, in its bold weight where it has one.
class Typeface {
public:
    using Layout = Handle<PangoLayout, g_object_unref>;

    // Throws when the family is not installed.
    explicit Typeface(std::string family);

    const Path& file() const { return file_; }
    int weight() const { return weight_; }
    Layout LayOut(const std::string& text, double size) const;
    double WidthOf(const std::string& text, double size) const;

private:
    std::string family_;
    Path file_;
    int weight_;  // As in CSS. Asking for more than a font has would smear its letters.
};

}  // namespace assets

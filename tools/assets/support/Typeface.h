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

    explicit Typeface(std::string family) : family_(std::move(family)) {}

    // Throws when the family is not installed.
    Path File() const;
    Layout LayOut(const std::string& text, double size) const;
    double WidthOf(const std::string& text, double size) const;

private:
    std::string family_;
};

}  // namespace assets

#pragma once

#include <optional>
#include <vector>

#include "art/Drawing.h"

namespace assets {

// Drawings packed into one texture. Those that look alike share their texels.
class Page {
public:
    struct Size {
        int width, height;
    };
    struct Entry {
        Box onPage;
        int canvasX, canvasY;
    };

    // Without a size the page is as small as it can be. A lone drawing lies at the top left.
    Page(const std::vector<Drawing>& drawings, const Cache& cache, std::optional<Size> size = {});

    const Bitmap& bitmap() const { return bitmap_; }
    // In the order of the drawings.
    const std::vector<Entry>& entries() const { return entries_; }

private:
    Bitmap bitmap_{0, 0};
    std::vector<Entry> entries_;
};

}  // namespace assets

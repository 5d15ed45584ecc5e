/*
 * Renders drawings and packs them onto one page, storing identical pictures once. Entries keep the
 * order of the drawings and learn their position only after packing. Without a given size, a range
 * of widths is tried and the cheapest result wins.
 */
#include "art/Page.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

namespace assets {
namespace {

// Room for each neighbour's repeated edge, kept even so that frames lie on whole design points.
constexpr int kGap = 4;
constexpr int kLargestPage = 4096;

// The places stand in the order of the pictures. The used size starts at 2 by 2, so a page without
// pictures still has pixels.
struct Packing {
    std::vector<stbrp_rect> places;
    Page::Size used{2, 2};

    // Favours small pages and, among those, square ones.
    int Cost() const { return used.width * used.height + 64 * std::max(used.width, used.height); }
};

int Even(int length) { return length + length % 2; }

std::optional<Packing> PackInto(const std::vector<Bitmap>& pictures, Page::Size size) {
    Packing packing;
    for (const Bitmap& picture : pictures) {
        stbrp_rect& place = packing.places.emplace_back();
        place.w = Even(picture.width()) + kGap;
        place.h = Even(picture.height()) + kGap;
    }
    stbrp_context packer;
    std::vector<stbrp_node> nodes(size.width + kGap);
    // The target is larger by one gap because the last picture's gap may hang over the page's
    // edge: a picture 128 wide needs 132, yet fits a page of 128. With fewer nodes than the
    // target's width, the packer would round widths up.
    stbrp_init_target(&packer, size.width + kGap, size.height + kGap, nodes.data(), nodes.size());
    if (!stbrp_pack_rects(&packer, packing.places.data(), packing.places.size())) return {};
    for (const stbrp_rect& place : packing.places) {
        packing.used.width = std::max(packing.used.width, place.x + place.w - kGap);
        packing.used.height = std::max(packing.used.height, place.y + place.h - kGap);
    }
    return packing;
}

std::optional<Packing> PackTightly(const std::vector<Bitmap>& pictures) {
    std::optional<Packing> best;
    for (int width = 128; width <= kLargestPage; width += 128) {
        auto packing = PackInto(pictures, {width, kLargestPage});
        // At equal area the squarer page wins: 256 by 256 costs 65,536 + 16,384, but 128 by 512
        // costs 65,536 + 32,768. A tie keeps the narrower attempt.
        if (packing && (!best || packing->Cost() < best->Cost())) best = std::move(packing);
    }
    return best;
}

}  // namespace

Page::Page(const std::vector<Drawing>& drawings, const Cache& cache, std::optional<Size> size) {
    std::vector<Bitmap> pictures;
    std::vector<size_t> pictureOfEntry;
    for (const Drawing& drawing : drawings) {
        Sprite sprite = drawing.Render(cache);
        const Bitmap& bitmap = sprite.bitmap;
        entries_.push_back({{0, 0, bitmap.width(), bitmap.height()}, sprite.x, sprite.y});
        // An index equal to the number of pictures marks a new one. Bitmaps A, B, A give indices
        // 0, 1, 0 and two stored pictures.
        pictureOfEntry.push_back(std::ranges::find(pictures, bitmap) - pictures.begin());
        if (pictureOfEntry.back() == pictures.size()) pictures.push_back(std::move(sprite.bitmap));
    }

    const auto packing = size ? PackInto(pictures, *size) : PackTightly(pictures);
    if (!packing) throw std::runtime_error("the frames do not fit on one page");
    const auto [width, height] = size.value_or(packing->used);
    bitmap_ = Bitmap(width, height);
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Neighbours each spill one repeated pixel into the gap of four, so their edges never
        // meet.
        bitmap_.Paste(pictures[i], packing->places[i].x, packing->places[i].y);
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].onPage.x = packing->places[pictureOfEntry[i]].x;
        entries_[i].onPage.y = packing->places[pictureOfEntry[i]].y;
    }
}

}  // namespace assets

/*
 * Makes the files of all bundles through the cache. MakeBundles turns each asset into an order,
 * renders the drawings that uncached orders need, fulfils the orders in parallel and then gathers
 * the results by bundle. Workers write only to their own order, and the merging waits until they
 * are done. Orders and drawing lists hold pointers into the given bundles, which must stay alive
 * and unchanged throughout.
 */
#include "bundle/Workshop.h"

#include <set>

#include "support/Error.h"
#include "support/Parallel.h"

namespace assets {
namespace {

struct Order {
    std::string bundle;
    const Asset* asset;
    std::string recipe;
    Files result = {};
};

std::string WholeRecipe(const Asset& asset) {
    // The checksums make a changed drawing lead to a new cache key even where the asset's own
    // recipe stays the same.
    std::string recipe = asset.recipe;
    for (const Drawing& drawing : asset.drawings) recipe += drawing.name() + drawing.checksum();
    return recipe;
}

void Fulfil(Order& order, const Cache& cache) {
    const Asset& asset = *order.asset;
    order.result = cache.Get(order.recipe, [&] {
        return Blame(asset.place, [&] { return asset.make(asset.drawings, cache); });
    });
}

}  // namespace

std::map<std::string, Files> MakeBundles(const Bundles& bundles, const Cache& cache) {
    std::map<std::string, Files> made;
    std::vector<Order> orders;
    std::vector<const Drawing*> drawings;
    for (const auto& [name, bundle] : bundles) {
        made[name] = {};
        for (const Asset& asset : bundle.assets()) {
            orders.push_back({name, &asset, WholeRecipe(asset)});
            if (cache.Has(orders.back().recipe)) continue;
            for (const Drawing& drawing : asset.drawings) drawings.push_back(&drawing);
        }
    }
    // Drawing by drawing first: one large sheet would otherwise keep one core busy alone.
    RenderAhead(drawings, cache);
    // The list of orders no longer grows here, so references to its elements hold while the
    // workers run.
    ParallelFor(orders.size(), [&](size_t i) { Fulfil(orders[i], cache); });

    for (Order& order : orders) {
        // merge leaves behind each file whose name the bundle already has, so a remainder means a
        // duplicate.
        made[order.bundle].merge(order.result);
        if (order.result.empty()) continue;
        throw SourceError(order.asset->place, order.result.begin()->first + " is made twice");
    }
    return made;
}

void RenderAhead(const std::vector<const Drawing*>& drawings, const Cache& cache) {
    std::set<std::string> seen;
    std::vector<const Drawing*> missing;
    for (const Drawing* drawing : drawings) {
        const std::string& checksum = drawing->checksum();
        // Drawings with equal checksums are rendered once, however many assets share them.
        if (seen.insert(checksum).second && !cache.Has(checksum)) missing.push_back(drawing);
    }
    ParallelFor(missing.size(), [&](size_t i) { missing[i]->Render(cache); });
}

}  // namespace assets

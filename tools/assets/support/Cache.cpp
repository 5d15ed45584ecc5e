/*
 * Gives back the files made earlier for a recipe, or makes and stores them. An entry is a single
 * file, written by Join and read by Separate, and one that cannot be read in full is made again.
 * Get renews the time of the entry it uses, and Prune goes by that time.
 */
#include "support/Cache.h"

#include <glib.h>

#include <optional>
#include <sstream>

#include "support/Text.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days kShelfLife(21);
constexpr char kEntryExtension[] = ".made";

// Each content follows its length, so it may hold any bytes: one file a with the content hi gives
// 1, a, 2 and hi on successive lines.
std::string Join(const Files& files) {
    std::string entry = std::to_string(files.size()) + "\n";
    for (const auto& [name, bytes] : files) {
        entry += name + "\n" + std::to_string(bytes.size()) + "\n" + bytes;
    }
    return entry;
}

// Nothing when the entry is cut short, as after a power failure.
std::optional<Files> Separate(const std::string& entry) {
    std::istringstream stream(entry);
    Files files;
    size_t count = 0;
    (stream >> count).ignore();
    while (stream && count-- > 0) {
        std::string name;
        size_t size = 0;
        (std::getline(stream, name) >> size).ignore();
        // A damaged length could ask for a huge amount of memory; no content is longer than its
        // entry.
        if (size > entry.size()) return std::nullopt;
        files[name].resize(size);
        stream.read(files[name].data(), size);
    }
    return stream ? std::optional(std::move(files)) : std::nullopt;
}

}  // namespace

Cache::Cache(Path folder)
    : folder_(std::move(folder)), toolChecksum_(Md5(ReadFile("/proc/self/exe"))) {}

Path Cache::DefaultFolder() {
    const char* chosen = g_getenv("VIROD_ASSET_CACHE");
    return chosen && *chosen ? Path(chosen) : Path(g_get_user_cache_dir()) / "virod-assets";
}

std::string Cache::KeyOf(const std::string& recipe) const { return Md5(toolChecksum_ + recipe); }

bool Cache::Has(const std::string& recipe) const {
    return fs::exists(folder_ / (KeyOf(recipe) + kEntryExtension));
}

Files Cache::Get(const std::string& recipe, const std::function<Files()>& make) const {
    const Path path = folder_ / (KeyOf(recipe) + kEntryExtension);
    std::error_code absent;
    // Also tests for existence: it fails when there is no entry.
    fs::last_write_time(path, fs::file_time_type::clock::now(), absent);
    if (!absent) {
        if (auto kept = Separate(ReadFile(path))) return std::move(*kept);
    }
    Files made = make();
    WriteFile(path, Join(made));
    return made;
}

void Cache::Prune() const {
    const auto oldest = fs::file_time_type::clock::now() - kShelfLife;
    for (const Path& path : FilesIn(folder_)) {
        std::error_code gone;
        // Another process may remove the entry first; the error code keeps that from throwing.
        if (path.extension() == kEntryExtension && fs::last_write_time(path, gone) < oldest) {
            fs::remove(path, gone);
        }
    }
}

}  // namespace assets

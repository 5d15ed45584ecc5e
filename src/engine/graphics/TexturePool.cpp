#include "engine/graphics/TexturePool.h"

#include <algorithm>
#include <list>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/graphics/ImageHeader.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

struct Entry {
    std::string path;
    size_t bytes = 0;
    // Once let go of by its last user.
    Ref<Texture2D> texture;
    // While it is filled ahead.
    DecodeAhead::Ask ask;
    // Shared art, which only a lost context takes away.
    bool shared = false;
};

class Pool {
public:
    static Pool& Shared() {
        static auto* pool = new Pool;
        return *pool;
    }

    void Keep(Ref<Texture2D> texture) {
        if (!texture || texture->path().empty()) return;
        // The shader it was drawn with may be rebuilt meanwhile, and the one who takes the texture
        // gives it one; nor may an old one outlive its context with it.
        texture->SetShaderProgram(nullptr);
        const bool shared = shared_.contains(texture->path());
        Add({.path = texture->path(),
             .bytes = texture->texelBytes(),
             .texture = texture,
             .ask = {},
             .shared = shared});
    }

    TexturePool::Kept Take(const std::string& path) {
        const auto found = Find(path);
        if (found == entries_.end()) return {};
        Entry entry = std::move(*found);
        bytes_ -= entry.bytes;
        entries_.erase(found);
        if (entry.texture && !IsCurrent(*entry.texture)) return {};
        return {.texture = std::move(entry.texture), .ask = std::move(entry.ask)};
    }

    bool Holds(const std::string& path) const {
        const auto found = std::ranges::find(entries_, path, &Entry::path);
        return found != entries_.end() && found->texture && IsCurrent(*found->texture);
    }

    void FillAhead(const std::string& path) {
        // The list is the game's own, of a few dozen names.
        shared_.insert(path);
        if (Find(path) != entries_.end() || TextureCache::Shared()->Find(path)) return;
        const std::optional<ImageHeader> header = ImageHeader::ReadOfFile(path);
        if (!header || !header->FitsInATexture()) return;
        DecodeAhead::Ask ask(path);
        if (ask.path().empty()) return;
        Add({.path = path,
             .bytes = header->DecodedBytes(),
             .texture = nullptr,
             .ask = std::move(ask),
             .shared = true});
    }

    void Empty() {
        // What is filled ahead belongs to `DecodeAhead` meanwhile, which comes back from a lost
        // context as any live texture does.
        std::list<Entry> lost;  // Let go of outside the list, since a texture tells `DecodeAhead`.
        std::vector<std::string> shared;
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (!entry->texture) {
                ++entry;
                continue;
            }
            entry->texture->LoseName();
            bytes_ -= entry->bytes;
            if (entry->shared) shared.push_back(entry->path);
            lost.splice(lost.end(), entries_, entry++);
        }
        lost.clear();
        // Off the frames again, for its next use.
        for (const std::string& path : shared) FillAhead(path);
    }

    size_t Bytes() const { return bytes_; }
    size_t Count() const { return entries_.size(); }

private:
    static bool IsCurrent(const Texture2D& texture) {
        return texture.stamp() == FileUtils::StampOf(texture.path());
    }

    std::list<Entry>::iterator Find(const std::string& path) {
        return std::ranges::find(entries_, path, &Entry::path);
    }

    void Add(Entry entry) {
        std::list<Entry>
            oldest;  // Let go of outside the list, since a texture tells `DecodeAhead`.
        if (const auto found = Find(entry.path); found != entries_.end()) {
            bytes_ -= found->bytes;
            oldest.splice(oldest.end(), entries_, found);
        }
        if (entry.bytes > TexturePool::kMostBytes) return;
        bytes_ += entry.bytes;
        entries_.push_back(std::move(entry));
        for (auto next = entries_.begin(); bytes_ > TexturePool::kMostBytes;) {
            while (next != entries_.end() && next->shared) ++next;
            if (next == entries_.end()) break;  // Shared art alone may come to the bound.
            bytes_ -= next->bytes;
            oldest.splice(oldest.end(), entries_, next++);
        }
    }

    // The least recently kept first.
    std::list<Entry> entries_;
    size_t bytes_ = 0;
    std::set<std::string> shared_;
};

}  // namespace

void TexturePool::Keep(Ref<Texture2D> texture) { Pool::Shared().Keep(std::move(texture)); }

TexturePool::Kept TexturePool::Take(const std::string& path) { return Pool::Shared().Take(path); }

bool TexturePool::Holds(const std::string& path) { return Pool::Shared().Holds(path); }

void TexturePool::FillAhead(const std::string& path) { Pool::Shared().FillAhead(path); }

void TexturePool::Empty() { Pool::Shared().Empty(); }

size_t TexturePool::Bytes() { return Pool::Shared().Bytes(); }

size_t TexturePool::Count() { return Pool::Shared().Count(); }

}  // namespace engine

/*
 * Builds a tree of objects from the parser's events. A container is pushed on a stack when its
 * element starts and popped when it ends; text gathers in between and becomes a key or a leaf at
 * the end of its element. The tree is handed out only after the whole file has parsed.
 */
#include "engine/files/PropertyList.h"

#include "engine/core/Array.h"
#include "engine/files/SAXParser.h"

namespace engine {
namespace {

// Deeper values are left out: taking such a tree apart again would overflow the stack.
constexpr size_t kMaxDepth = 512;

class TreeBuilder : public SAXDelegate {
public:
    const Ref<Object>& top() const { return top_; }

    void StartElement(const std::string& name, const XmlAttributes&) override {
        // Drops the white space between tags, which would otherwise begin the next value.
        text_.clear();
        if (name == "dict") Open(MakeRef<Dictionary>());
        if (name == "array") Open(MakeRef<Array>());
    }

    void EndElement(const std::string& name) override {
        if (name == "dict" || name == "array") {
            containers_.pop_back();
        } else if (name == "key") {
            key_ = text_;
        } else if (name == "true" || name == "false") {
            Add(MakeRef<String>(name == "true" ? "1" : "0"));
        } else if (name != "plist") {
            Add(MakeRef<String>(text_));
        }
    }

    void Text(std::string_view text) override { text_ += text; }

private:
    void Open(Ref<Object> container) {
        // A container joins its parent before it is filled. With 512 already open, the next is
        // left out of the tree but still pushed, so that its end tag pops the right one.
        if (containers_.size() < kMaxDepth) Add(container);
        containers_.push_back(std::move(container));
    }

    void Add(Ref<Object> value) {
        if (containers_.empty()) {
            top_ = std::move(value);
        } else if (const auto dictionary = RefCast<Dictionary>(containers_.back())) {
            dictionary->Set(key_, std::move(value));
        } else {
            RefCast<Array>(containers_.back())->Add(std::move(value));
        }
    }

    Ref<Object> top_;
    std::vector<Ref<Object>> containers_;
    std::string key_;
    std::string text_;
};

}  // namespace

Ref<Dictionary> ReadPropertyList(const std::string& path) {
    TreeBuilder builder;
    return SAXParser(builder).ParseFile(path) ? RefCast<Dictionary>(builder.top()) : nullptr;
}

}  // namespace engine

/*
 * Keeps each document both parsed and as text, applies an input to them as a merge, and cuts them
 * into small inputs. A piece keeps the names that lead to it from the root, so ChangedBy() can
 * take it as an input.
 */
#include "fuzz/harness/Documents.h"

#include "server/JsonText.h"

namespace fuzz {
namespace {

using desktop::JsonObject;
using desktop::WriteJson;

constexpr size_t kLargestWholeObject = 1500;

// Splits an object of more than 1500 bytes into its members, and those again, wrapping each piece
// in its name on the way back. An array is never split, however long.
std::vector<Json::Value> PiecesOf(const Json::Value& value) {
    if (!value.isObject() || WriteJson(value).size() <= kLargestWholeObject) return {value};
    std::vector<Json::Value> pieces;
    for (const std::string& name : value.getMemberNames()) {
        for (const Json::Value& piece : PiecesOf(value[name])) {
            pieces.push_back(JsonObject({{name.c_str(), piece}}));
        }
    }
    return pieces;
}

}  // namespace

void Documents::Add(const std::string& name, const std::string& text) {
    documents_[name] = desktop::ParseJson(text).value();
    texts_[name] = text;
}

Documents::Texts Documents::ChangedBy(const std::string& input) const {
    const std::optional<Json::Value> changes = desktop::ParseJson(input);
    if (!changes || !changes->isObject()) return {};
    Texts texts = texts_;
    for (auto& [name, text] : texts) {
        // A document that the input does not name keeps its text byte for byte.
        if (!changes->isMember(name)) continue;
        // A copy, so that one input's changes do not reach the next.
        Json::Value document = documents_[name];
        desktop::MergeJson(document, (*changes)[name]);
        text = document.isString() ? document.asString() : WriteJson(document);
    }
    return texts;
}

std::vector<std::string> Documents::Pieces() const {
    std::vector<std::string> inputs;
    for (const Json::Value& piece : PiecesOf(documents_)) inputs.push_back(WriteJson(piece));
    return inputs;
}

}  // namespace fuzz

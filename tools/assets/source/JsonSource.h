#pragma once

#include <json/value.h>

#include "source/Scope.h"
#include "support/Files.h"

namespace assets {

// Reads JSON sources: fills in the expressions in their strings and follows their "$include"s.
class JsonSource {
public:
    JsonSource(Path root, const Library& library) : root_(std::move(root)), scope_(library) {}

    Json::Value Read(const Path& file) const;

private:
    Json::Value Resolve(const Json::Value& value) const;
    Json::Value ResolveString(const std::string& text) const;
    Json::Value ResolveArray(const Json::Value& array) const;
    Json::Value ResolveInclude(const Json::Value& request) const;
    Json::Value Include(const Json::Value& request, const Json::Value& parameters) const;

    Path root_;  // Where the paths of includes start.
    Scope scope_;
    Json::Value parameters_{Json::objectValue};
    int depth_ = 0;
};

std::string JsonText(const Json::Value& value);

}  // namespace assets

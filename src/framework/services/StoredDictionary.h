#pragma once

#include <string>

#include "engine/core/Dictionary.h"

// A dictionary of `TVEString`s and containers as a JSON file in the documents folder.
// Main thread only.
namespace tolvane {

// Empty when the file is missing or does not hold a JSON object.
engine::Ref<engine::Dictionary> LoadDictionaryFromDocuments(const std::string& name);
// False, leaving the file as it was, when the dictionary cannot be written as JSON.
bool SaveDictionaryToDocuments(const std::string& name, const engine::Dictionary& dictionary);

}  // namespace tolvane

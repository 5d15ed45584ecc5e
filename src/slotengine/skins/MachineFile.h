#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

// What the readers of a machine's definition files share. Every scalar in such a file reads as
// text, and a list ends at its first null.
namespace veltrano {

// Null, with a log line that names the file, when it is missing or not a JSON object.
engine::Ref<engine::Dictionary> ReadMachineFile(const std::string& path);
engine::Ref<engine::Dictionary> ParseMachineFile(const std::string& text, const std::string& name);

// The entries of a list, up to the first of another kind. A missing list has none.
std::vector<const engine::Dictionary*> RecordsIn(const engine::Array* list);
std::vector<const engine::Array*> ListsIn(const engine::Array* list);
std::vector<std::string> TextsIn(const engine::Array* list);
std::vector<int> NumbersIn(const engine::Array* list);

// An image's name as the caches know it: without its extension, "-hd" and "-ipad".
std::string ConvertToBasicEngineFormat(std::string_view image);
// The name of the texture, and of the sprite sheet, for an image that lies in `folder`.
std::string TextureNameIn(const std::string& folder, std::string_view image);

}  // namespace veltrano

/*
 * Turns JSON sprite sheets into animations, one for each folder in the frames' paths. Loading
 * reads the file and passes its text on to the parser, which can also be called directly with
 * text. A record of the folders that each sheet created lets the sheet be removed again, and a
 * second set marks sheets that broke off partway. Animations are emptied before they are dropped,
 * because other objects may still hold them.
 */
#include "framework/display/TVESpriteFrameCache.h"

#include <cmath>

#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"
#include "framework/display/AssetDensity.h"
#include "framework/services/TVEString.h"
#include "framework/services/json/TVEJson.h"

namespace tolvane {
namespace {

constexpr char kRootFolder[] = "TVEDefaultRootFolder";
// Screens compute whole numbers from a frame's size.
constexpr double kLargestLength = 16384;

// The result is also the key of the records, so a sheet must be removed with the same flag that it
// was loaded with.
std::string SheetFile(const std::string& name, bool skipHalfSize) {
    return AssetDensity(skipHalfSize).FileName(name, "json");
}

// An image called "hero-hd.png" gives "hero", the same name for every density.
std::string TextureNameOf(const TVEJson::Object& sheet) {
    const std::string& image = sheet.getObject("meta").getString("image").text();
    return TVEString::replaceString(TVEString::getStringByDeletingPathExtension(image), "-hd", "");
}

std::string PathOf(const TVEJson::Object& entry) {
    return TVEString::getStringByDeletingPathExtension(entry.getString("filename").text());
}

// A frame "run/01.png" belongs to the folder "run" under the name "01"; a frame without a folder
// goes to the root one.
std::string FolderOf(const TVEJson::Object& entry) {
    std::string folder = TVEString::getStringByRemovingLastPathComponent(PathOf(entry));
    return folder.empty() ? kRootFolder : folder;
}

// Converts the file's texels to points, so 100 texels at 2 per point become 50. The trim is turned
// to count from the bottom: in a height of 100, a picture 60 high that starts 10 below the top has
// 30 beneath it. Bad input throws, and the caller handles that.
TVESpriteFrame FrameOf(const TVEJson::Object& entry, float texelsPerPoint) {
    const auto points = [&](const char* group, const char* key) -> float {
        const double texels = entry.getObject(group).getNumber(key).value();
        // Stated as what is accepted, so that a NaN, which fails every comparison, is rejected
        // too.
        if (std::abs(texels) <= kLargestLength) return texels / texelsPerPoint;
        throw TVEJson::JsonError("a frame is larger than any texture");
    };
    const engine::Rect region{points("frame", "x"), points("frame", "y"), points("frame", "w"),
                              points("frame", "h")};
    const engine::Size size{points("sourceSize", "w"), points("sourceSize", "h")};
    // The file measures the trim from the top.
    const engine::Offset trim{points("spriteSourceSize", "x"),
                              size.height - (region.height + points("spriteSourceSize", "y"))};
    TVESpriteFrame frame;
    frame.InitializeSpriteFrameWithRect(region, size, trim,
                                        entry.getValue("rotated").toBoolean().value());
    frame.name = TVEString::getLastPathComponent(PathOf(entry));
    return frame;
}

}  // namespace

TVESpriteFrameCache* TVESpriteFrameCache::GetInstance() {
    static auto* cache = new TVESpriteFrameCache;
    return cache;
}

bool TVESpriteFrameCache::LoadSpriteFramesFromFile(const std::string& name, bool skipHalfSize) {
    engine::Log("[TVE]LoadSpritesFromFile, filename = %s", name.c_str());
    const std::string file = SheetFile(name, skipHalfSize);
    // A sheet on record is not parsed again, and a damaged one goes on returning false until it is
    // removed. A file that could not be read leaves no record, so the next call tries it again.
    if (foldersByFile_.contains(file)) {
        engine::Log("\n%s was already loaded", file.c_str());
        return !damagedFiles_.contains(file);
    }

    engine::Log("[TVE] file_path = %s", engine::FileUtils::FullPath(file).c_str());
    const std::optional<std::string> text = engine::FileUtils::ReadFile(file);
    if (!text) {
        engine::LogMissingAsset("sprite sheet", file);
        return false;
    }
    return AddFramesFromDict(name, *text, skipHalfSize);
}

bool TVESpriteFrameCache::AddFramesFromDict(const std::string& name, const std::string& text,
                                            bool skipHalfSize) {
    const std::string file = SheetFile(name, skipHalfSize);
    const float texelsPerPoint = AssetDensity(skipHalfSize).TexelsPerPoint();
    try {
        const TVEJson::Root document(text);
        const std::string textureName = TextureNameOf(document.getObject());
        const TVEJson::Array& entries = document.getObject().getArray("frames");
        // The record is made only after the document and its frame list have been read. An error
        // before this point leaves no trace, and one after it leaves a record by which the frames
        // added so far can be removed.
        std::vector<std::string>& createdFolders = foldersByFile_[file];
        for (const TVEJson::Value& entry : entries) {
            // Everything that can reject the entry runs before the animation is looked up. The
            // lookup inserts an empty reference, and a throw after it would leave a null that
            // purging would dereference.
            TVESpriteFrame frame = FrameOf(entry.toObject(), texelsPerPoint);
            const std::string folder = FolderOf(entry.toObject());
            engine::Ref<TVESpriteAnimation>& animation = animations_[folder];
            // Only folders that are new are put on this sheet's record. Frames for a folder that
            // exists already are appended to it, and it stays with the sheet that created it. The
            // first frame of a new folder sets the source size.
            if (!animation) {
                animation = engine::MakeRef<TVESpriteAnimation>(textureName, name);
                animation->setSourceWidth(frame.untrimmedSize.width);
                animation->setSourceHeight(frame.untrimmedSize.height);
                createdFolders.push_back(folder);
            }
            animation->AddFramesToAnimation(std::move(frame));
        }
        return true;
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("The sprite sheet %s is damaged: %s", file.c_str(), error.what());
        // A record at this point means that the failure came partway through the frames.
        if (foldersByFile_.contains(file)) damagedFiles_.insert(file);
        return false;
    }
}

TVESpriteAnimation* TVESpriteFrameCache::SpriteAnimationByName(std::string_view folder) const {
    const auto found = animations_.find(folder);
    return found == animations_.end() ? nullptr : found->second.get();
}

void TVESpriteFrameCache::RemoveSpriteAnimationByName(const std::string& name, bool skipHalfSize) {
    const std::string file = SheetFile(name, skipHalfSize);
    // Clearing the mark along with the record lets a damaged sheet be loaded afresh.
    damagedFiles_.erase(file);
    // Taking the record out of the container keeps its folder list alive for the loop below; the
    // result is empty when the sheet was not loaded.
    const auto record = foldersByFile_.extract(file);
    if (!record) return;
    for (const std::string& folder : record.mapped()) RemoveFolder(folder);
}

void TVESpriteFrameCache::PurgeCachedData() {
    for (const auto& [folder, animation] : animations_) animation->RemoveAllFrames();
    animations_.clear();
    foldersByFile_.clear();
    damagedFiles_.clear();
}

void TVESpriteFrameCache::RemoveFolder(const std::string& folder) {
    // The extracted entry still holds its reference while the frames are cleared, and a folder
    // that is already gone is skipped.
    if (const auto entry = animations_.extract(folder)) entry.mapped()->RemoveAllFrames();
}

}  // namespace tolvane

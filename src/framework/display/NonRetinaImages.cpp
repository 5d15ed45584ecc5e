/*
 * Keeps a cache of halved PNG files whose validity rests on two things: the copy exists, and the
 * HD image's modification time equals the one stored in the user defaults under its file name.
 * When either fails, the copy is written again and the new time stored.
 */
#include "framework/display/NonRetinaImages.h"

#include <ratio>

#include "Notifications.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/Image.h"
#include "engine/system/Log.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/TVEString.h"
#include "framework/services/TVEUserDefaults.h"

namespace tolvane::NonRetinaImages {
namespace {

constexpr char kFolder[] = "NonRetinaImages/";
constexpr std::string_view kHdSuffix = "-hd";

// In seconds.
long GetTextureModificationTime(const std::string& hdFile) {
    // The file's time is divided by 1,000,000,000, which turns nanoseconds into whole seconds.
    return engine::FileUtils::ModificationTime(hdFile) / std::nano::den;
}

long GetStoredTextureModificationTimeForKey(const std::string& hdFile) {
    return engine::ToInt64(
        engine::TextOf(TVEUserDefaults::standardUserDefaults()->getCCObject(hdFile)));
}

void StoreTextureModificationTime(const std::string& hdFile, long time) {
    TVEUserDefaults& defaults = *TVEUserDefaults::standardUserDefaults();
    defaults.setCCObject(TVEString::createWithString(engine::Format("%ld", time)), hdFile);
    defaults.synchronize();
}

bool GenerateNonRetinaImageFile(const std::string& hdFile, const std::string& path) {
    const std::optional<engine::Image> image = engine::Image::Load(hdFile);
    if (!image) return false;
    TVEFileSaverAdapter::CreateFolderInPath(TVEString::getStringByRemovingLastPathComponent(path));
    if (!image->AtHalfSize().SavePng(path)) return false;
    engine::Log("Generated and saved non retina file in %s ", path.c_str());
    // Sent only after the copy has been written, so textures loaded from then on can find it.
    Post(notification::kResetTextureCache);
    return true;
}

}  // namespace

std::string GetNonRetinaFileName(const std::string& hdFile) {
    // "/ui/bar-hd.png" becomes "NonRetinaImages/ui/bar.png": the leading slash goes, then the
    // first "-hd".
    std::string name = hdFile.substr(hdFile.starts_with('/') ? 1 : 0);
    const size_t suffix = name.find(kHdSuffix);
    if (suffix != std::string::npos) name.erase(suffix, kHdSuffix.size());
    return kFolder + name;
}

std::string UpToDateCopyOf(const std::string& hdFile) {
    std::string path = TVEFileSaverAdapter::GetFilePathInDocuments(GetNonRetinaFileName(hdFile));
    if (path.empty()) return {};
    // Read before the copy is made: if the HD image changes meanwhile, the older time is stored
    // and the next call makes the copy again.
    const long time = GetTextureModificationTime(hdFile);
    if (engine::FileUtils::Exists(path) && GetStoredTextureModificationTimeForKey(hdFile) == time) {
        return path;
    }
    // On failure no time is stored, so a later call tries again.
    if (!GenerateNonRetinaImageFile(hdFile, path)) return {};
    StoreTextureModificationTime(hdFile, time);
    return path;
}

}  // namespace tolvane::NonRetinaImages

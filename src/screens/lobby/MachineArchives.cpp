/*
 * Turns a machine's archive records into asset lists, either for a download or, one copy per call,
 * from the package into the documents folder.
 */
#include "screens/lobby/MachineArchives.h"

#include "bridge/TVEFileSaverAdapter.h"
#include "engine/files/FileUtils.h"
#include "framework/services/TVEString.h"

namespace slots {
namespace {

using Files = tolvane::TVEFileSaverAdapter;
using tolvane::TVEString;

bool IsPackaged(const std::string& file) {
    const std::string base = TVEString::getStringByDeletingPathExtension(file);
    // The name comes from the end of an address, so anything but a plain file name counts as not
    // packaged.
    return engine::IsPlainFileName(file) &&
           Files::FileExistAtPath(Files::GetFilePathInBundle(base, "zip"));
}

}  // namespace

veltrano::AssetList ArchivesToDownload(const MachineAttributes& machine) {
    veltrano::AssetList assets;
    for (const MachineArchive& archive : machine.archives) {
        assets.push_back({.fileName = archive.name,
                          .url = archive.url,
                          .md5checksum = archive.checksum,
                          .fileVersion = archive.version});
    }
    return assets;
}

PackagedArchives::PackagedArchives(const MachineAttributes& machine) : archives_(machine.archives) {
    // Raised here and lowered in the destructor, so the count follows the objects' lives.
    ++onTheirWay_;
}

PackagedArchives::~PackagedArchives() { --onTheirWay_; }

bool PackagedArchives::CopyNext() {
    // The list's length is the index of the next archive. If only the third of four is packaged,
    // the first call lists three and returns false; the second lists the last and returns true.
    for (bool copied = false; !copied && assets_.size() < archives_.size();) {
        const MachineArchive& archive = archives_[assets_.size()];
        const std::string file = TVEString::getLastPathComponent(archive.url);
        copied = IsPackaged(file);
        if (copied) Files::CopyFromAssets(file);
        assets_.push_back({.fileName = file,
                           .url = archive.url,
                           .fileVersion = copied ? archive.bundledVersion : 0});
    }
    return assets_.size() == archives_.size();
}

}  // namespace slots

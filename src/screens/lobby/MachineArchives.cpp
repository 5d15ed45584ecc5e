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

veltrano::AssetList CopyPackagedArchives(const MachineAttributes& machine) {
    veltrano::AssetList assets;
    for (const MachineArchive& archive : machine.archives) {
        const std::string file = TVEString::getLastPathComponent(archive.url);
        const bool packaged = IsPackaged(file);
        if (packaged) Files::CopyFromAssets(file);
        assets.push_back({.fileName = file,
                          .url = archive.url,
                          .fileVersion = packaged ? archive.bundledVersion : 0});
    }
    return assets;
}

}  // namespace slots

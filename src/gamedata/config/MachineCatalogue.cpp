/*
 * Turns the server's table of machines into the lobby's list and keeps an icon for each machine.
 * Replace reads all entries first, then swaps in the new machines, renews the icons and asks the
 * shell for the pictures, in that order, as the later steps read the new list. Machines and icons
 * share their indices. The downloaded paths do not: they come in one by one through a
 * notification, in order of arrival, and are matched to machines by file name. LoadIconImage
 * finally hands a picture to its icon.
 */
#include "gamedata/config/MachineCatalogue.h"

#include <algorithm>
#include <optional>

#include "Notifications.h"
#include "Settings.h"
#include "bridge/MiscAdapter.h"
#include "engine/system/Log.h"
#include "framework/services/TVEString.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/channel/DataConnection.h"
#include "gamedata/config/MachineTraits.h"
#include "gamedata/config/ServerDocument.h"
#include "screens/lobby/MachineIcon.h"

namespace slots {
namespace {

using tolvane::TVEString;

struct ArchiveKeys {
    const char* name;
    const char* url;
    const char* checksum;
    const char* version;
    const char* bundledVersion;
};

// ReadArchive fills `archives` in this order, which has to stay the downloading order given at
// that member.
constexpr std::array<ArchiveKeys, 4> kArchiveKeys{{
    {"machineSkinName", "machineSkinURL", "machineSkinChecksum", "machineSkinVersion",
     "bundledMachineVersion"},
    {"symbolSkinName", "symbolSkinURL", "symbolSkinChecksum", "symbolSkinVersion",
     "bundledSymbolVersion"},
    {"soundSkinName", "soundSkinURL", "soundSkinChecksum", "soundSkinVersion",
     "bundledSoundVersion"},
    {"symbolDefinitionName", "symbolDefinitionURL", "symbolDefinitionChecksum",
     "symbolDefinitionVersion", "bundledSymbolDefinitionVersion"},
}};

// Puts the slash in itself, so the paths in the content are expected without one in front.
std::string AssetUrl(const std::string& path) {
    return DataConnection::GetServerURL() + settings::kServerAssetsPath + "/" + path;
}

MachineArchive ReadArchive(const Row& entry, const ArchiveKeys& keys) {
    return {.name = entry.Text(keys.name),
            .url = AssetUrl(entry.Text(keys.url)),
            .checksum = entry.Text(keys.checksum),
            .version = entry.Float(keys.version),
            .bundledVersion = entry.Float(keys.bundledVersion)};
}

// Nothing for an entry that lacks an attribute or names a machine that the game does not have:
// the other machines are offered all the same.
std::optional<MachineAttributes> ReadMachine(const Row& entry) {
    std::optional<MachineAttributes> machine;
    if (!TryReading("a machine of the catalogue",
                    [&] { machine = MachineCatalogue::GetMachineAttributes(entry); })) {
        return std::nullopt;
    }
    if (!TraitsOf(machine->machineName)) {
        // The name comes from the server, so the log takes at most 100 characters of it.
        engine::LogFailure("The catalogue offers a machine that the game does not have: %.100s",
                           machine->machineName.c_str());
        return std::nullopt;
    }
    return machine;
}

template <typename List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace

// Both are defined here and not in the header, which only declares MachineIcon; the vector of icon
// references is created and destroyed where the full type is known.
MachineCatalogue::MachineCatalogue() = default;
MachineCatalogue::~MachineCatalogue() = default;

// Strips folder and extension, so "icons/lion.png" and "/cache/lion.png" both become "lion".
std::string MachineCatalogue::IconName(const std::string& path) {
    return TVEString::getStringByDeletingPathExtension(TVEString::getLastPathComponent(path));
}

MachineAttributes MachineCatalogue::GetMachineAttributes(const Row& entry) {
    MachineAttributes machine;
    machine.machineName = entry.Text("machineName");
    machine.version = entry.Double("androidVersion");
    machine.amountRequired = entry.Coins("amountRequired");
    machine.levelRequired = entry.Int("levelRequired");
    machine.inAppPackName = entry.Text("inAppPackName");
    machine.iconName = entry.Text("iconNameAndroid");
    machine.iconURL = AssetUrl(entry.Text("iconURL"));
    machine.iconVersion = entry.Float("iconVersion");
    std::ranges::transform(kArchiveKeys, machine.archives.begin(),
                           [&](const ArchiveKeys& keys) { return ReadArchive(entry, keys); });
    return machine;
}

void MachineCatalogue::Replace(const Table& entries) {
    std::vector<MachineAttributes> machines;
    std::vector<std::string> iconVersions;
    for (const Row& entry : entries) {
        const std::optional<MachineAttributes> machine = ReadMachine(entry);
        if (!machine) continue;
        machines.push_back(*machine);
        // Added only for machines that are kept, so the versions stay in step with the URLs that
        // DownloadIcons collects from `machines_`.
        iconVersions.push_back(entry.Text("iconVersion"));
        engine::Log("iconlog : %s", entry.Text("iconURL").c_str());
        engine::Log("ICON PATH %s", machine->iconURL.c_str());
    }
    // Has to come before the first assignment to a member: up to here only local lists were
    // filled, so the old catalogue survives the error.
    if (machines.empty()) throw TVEJson::JsonError("the catalogue offers no machine to play");
    machines_ = std::move(machines);
    RenewIcons();
    DownloadIcons(iconVersions);
}

// A machine that has not changed keeps its icon, with its picture and its download.
void MachineCatalogue::RenewIcons() {
    std::vector<engine::Ref<MachineIcon>> icons;
    for (const MachineAttributes& machine : machines_) {
        // Any differing attribute, even just an archive's version, means a new icon. Moving an
        // icon out leaves an empty reference in the old list, hence the null test; a second
        // machine with equal attributes then gets an icon of its own.
        const auto old = std::ranges::find_if(
            icons_, [&](const auto& icon) { return icon && icon->attributes() == machine; });
        icons.push_back(old != icons_.end() ? std::move(*old)
                                            : engine::MakeRef<MachineIcon>(machine));
    }
    icons_ = std::move(icons);
}

MachineIcon* MachineCatalogue::Icon(int index) const {
    return HasIndex(icons_, index) ? icons_[index].get() : nullptr;
}

std::string MachineCatalogue::Name(int index) const {
    return HasIndex(machines_, index) ? machines_[index].machineName : std::string();
}

std::vector<std::string> MachineCatalogue::Names() const {
    std::vector<std::string> names;
    for (const MachineAttributes& machine : machines_) names.push_back(machine.machineName);
    return names;
}

// By name, since one download that fails would shift the paths behind it.
std::string MachineCatalogue::IconPath(int index) const {
    if (!HasIndex(machines_, index)) return {};
    const auto path = std::ranges::find(paths_, IconName(machines_[index].iconURL), IconName);
    return path != paths_.end() ? *path : std::string();
}

// The index belongs to `paths_`, so it says nothing about the machine's place in the lobby. An
// index out of range or a file that fits no icon is ignored, and if several icons share the name,
// the first gets the picture.
void MachineCatalogue::LoadIconImage(int pathIndex) {
    if (!HasIndex(paths_, pathIndex)) return;
    const std::string& path = paths_[pathIndex];
    const auto icon = std::ranges::find_if(
        icons_, [&](const auto& each) { return each->GetIconName() == IconName(path); });
    if (icon != icons_.end()) (*icon)->SetImage(tolvane::Misc().GetImageFromPath(path));
}

void MachineCatalogue::DownloadIcons(const std::vector<std::string>& versions) {
    std::vector<std::string> urls;
    for (const MachineAttributes& machine : machines_) urls.push_back(machine.iconURL);
    // Paths of the earlier catalogue must go, as AddIconImagePathToArray compares their number
    // with that of the new machines.
    paths_.clear();
    // Observing starts before the download is requested, so that no report can come in unheard.
    observations_.Add(notification::kGotSlotIconImage, [this](engine::Object* path) {
        AddIconImagePathToArray(engine::TextOf(path));
    });
    tolvane::Misc().DownloadSlotImages(urls, versions);
}

void MachineCatalogue::AddIconImagePathToArray(const std::string& path) {
    // The downloads for an earlier catalogue may still be reporting the same files.
    if (std::ranges::count(paths_, path) == 0) paths_.push_back(path);
    // With 3 machines, the third different path ends the observation. If a download fails, the
    // number is not reached and the observation goes on.
    if (paths_.size() >= machines_.size()) observations_.Remove(notification::kGotSlotIconImage);
}

}  // namespace slots

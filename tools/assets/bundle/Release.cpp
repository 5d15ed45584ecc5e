/*
 * Assembles the files of a release from the made bundles. An Assembly first takes loose copies of
 * the bundles, then adds archives and a catalogue entry for each machine, and at the end writes
 * the catalogue and zips the package. Finish must come last, because adding a machine can still
 * put archives into the package.
 */
#include "bundle/Release.h"

#include "source/JsonSource.h"
#include "support/Text.h"

namespace assets {
namespace {

struct ArchiveKind {
    std::string folder;
    std::string keyPrefix;
    std::string bundledVersionKey;
};

// The first row packs the bundle "<id>_skin" and fills machineSkinName, machineSkinURL,
// machineSkinVersion, machineSkinChecksum and bundledMachineVersion. The folders must be among
// those that SourceTree::ReadMachine reads, since a bundle that isn't there makes at() throw.
const ArchiveKind kArchiveKinds[] = {
    {"skin", "machineSkin", "bundledMachineVersion"},
    {"symbols", "symbolSkin", "bundledSymbolVersion"},
    {"sounds", "soundSkin", "bundledSoundVersion"},
    {"definition", "symbolDefinition", "bundledSymbolDefinitionVersion"},
};

constexpr char kServed[] = "server/assets/";

class Assembly {
public:
    explicit Assembly(std::map<std::string, Files> bundles) : bundles_(std::move(bundles)) {
        // Copied before machines are added, so "unpacked/package" lacks the archives that bundled
        // machines put into the package.
        for (const auto& [name, files] : bundles_) AddFolder("unpacked/" + name, files);
        // Keeps the list an empty array, not null, when there are no machines.
        catalogue_["machines"] = Json::arrayValue;
    }

    void AddFolder(const std::string& folder, const Files& files) {
        for (const auto& [name, bytes] : files) release_[folder + "/" + name] = bytes;
    }

    void AddMachine(const Json::Value& machine) {
        const std::string id = machine["machineName"].asString();
        Json::Value entry;
        entry["machineName"] = entry["inAppPackName"] = id;
        entry["androidVersion"] = "1.0";
        // What unlocks a machine is in the game content; the game ignores these two.
        entry["amountRequired"] = entry["levelRequired"] = "0";
        entry["iconNameAndroid"] = id + "_icon";
        entry["iconURL"] = id + "_icon.png";
        entry["iconVersion"] = machine["version"].asString();
        // Whatever the file in the icon bundle is called, it is served under the name that iconURL
        // gives.
        for (const auto& [name, png] : bundles_.at(id + "_icon")) {
            release_[kServed + id + "_icon.png"] = png;
        }
        // Each call adds its keys to the entry, so it is appended to the catalogue only
        // afterwards.
        for (const ArchiveKind& kind : kArchiveKinds) AddArchive(machine, kind, entry);
        catalogue_["machines"].append(entry);
    }

    Files Finish() {
        release_["server/catalogue.json"] = JsonText(catalogue_);
        release_["virod.zip"] = Zip(bundles_.at("package"), "assets/");
        // Moves the files out, so an Assembly can be finished once.
        return std::move(release_);
    }

private:
    void AddArchive(const Json::Value& machine, const ArchiveKind& kind, Json::Value& entry) {
        const std::string bundle = machine["machineName"].asString() + "_" + kind.folder;
        const std::string version = machine["version"].asString();
        const std::string name = bundle + ".zip";
        // Refers to the stored bytes, so the checksum and the package's copy belong to exactly
        // what is served.
        const std::string& zip = release_[kServed + name] = Zip(bundles_.at(bundle));
        const bool bundled = machine["bundled"].asBool();
        if (bundled) bundles_.at("package")[name] = zip;
        entry[kind.keyPrefix + "Name"] = entry[kind.keyPrefix + "URL"] = name;
        entry[kind.keyPrefix + "Version"] = version;
        entry[kind.keyPrefix + "Checksum"] = Md5(zip);
        // A bundled machine of version "7" gets "7" here and its archive in the package; others
        // get "0".
        entry[kind.bundledVersionKey] = bundled ? version : "0";
    }

    std::map<std::string, Files> bundles_;
    Json::Value catalogue_;
    Files release_;
};

}  // namespace

Files AssembleRelease(const SourceTree& sources, const Cache& cache) {
    Assembly assembly(MakeBundles(sources.ReadAll(), cache));
    assembly.AddFolder("server", sources.ReadServerContent());
    for (const Json::Value& machine : sources.machines()) assembly.AddMachine(machine);
    return assembly.Finish();
}

}  // namespace assets

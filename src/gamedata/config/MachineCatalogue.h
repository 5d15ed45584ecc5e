#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/services/Observations.h"
#include "gamedata/config/MachineAttributes.h"
#include "gamedata/config/Table.h"

namespace slots {

class MachineIcon;

// The machines that the server offers, in lobby order, and their downloaded icon pictures.
class MachineCatalogue {
public:
    MachineCatalogue();
    ~MachineCatalogue();

    // Throws `TVEJson::JsonError` for an entry that lacks an attribute.
    static MachineAttributes GetMachineAttributes(const Row& entry);
    // What an icon's URL and its downloaded file have in common.
    static std::string IconName(const std::string& path);

    // Takes the entries in place of the machines so far and has the shell download their icons.
    // An entry that cannot be read, or that names a machine the game does not have, is left out.
    // Throws `TVEJson::JsonError` when no entry is left, and then has changed nothing.
    void Replace(const Table& entries);

    int count() const { return static_cast<int>(machines_.size()); }
    const std::vector<MachineAttributes>& machines() const { return machines_; }
    // These three are empty for an index outside the catalogue.
    MachineIcon* Icon(int index) const;
    std::string Name(int index) const;
    std::string IconPath(int index) const;
    std::vector<std::string> Names() const;

    const std::vector<std::string>& paths() const { return paths_; }
    // Gives the picture at `paths()[pathIndex]` to the icon of the same name.
    void LoadIconImage(int pathIndex);

private:
    void RenewIcons();
    void DownloadIcons(const std::vector<std::string>& versions);
    void AddIconImagePathToArray(const std::string& path);

    std::vector<MachineAttributes> machines_;
    std::vector<engine::Ref<MachineIcon>> icons_;
    std::vector<std::string> paths_;
    tolvane::Observations observations_;
};

}  // namespace slots

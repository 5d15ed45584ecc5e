#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/display/TVESpriteAnimation.h"

namespace tolvane {

// Reads each sprite sheet once and keeps its frames as animations, one for each folder. A sheet is
// named like its texture: bare for the package or by full path, without "-hd" and extension.
class TVESpriteFrameCache {
public:
    static TVESpriteFrameCache* GetInstance();

    // Whether the sheet is loaded whole, now or before: a missing or damaged one is not.
    bool LoadSpriteFramesFromFile(const std::string& name, bool skipHalfSize = false);
    // Adds the frames of a sheet's JSON text and records them as the sheet `name`. What comes
    // before an error stays, and the result is false.
    bool AddFramesFromDict(const std::string& name, const std::string& text, bool skipHalfSize);
    // Null when no loaded sheet has the folder.
    TVESpriteAnimation* SpriteAnimationByName(std::string_view folder) const;
    int AnimationCount() const { return static_cast<int>(animations_.size()); }

    // Removes every folder that the sheet created.
    void RemoveSpriteAnimationByName(const std::string& name, bool skipHalfSize = false);
    // Sheets are small and screens share them, so one that a screen is done with stays loaded.
    void UnloadSpriteFramesFromFile(const std::string& /*name*/) {}
    void PurgeCachedData();
    void Dealloc() { PurgeCachedData(); }

private:
    void RemoveFolder(const std::string& folder);

    std::map<std::string, engine::Ref<TVESpriteAnimation>, std::less<>> animations_;
    std::map<std::string, std::vector<std::string>> foldersByFile_;
    std::set<std::string> damagedFiles_;  // Recorded, but with frames missing.
};

}  // namespace tolvane

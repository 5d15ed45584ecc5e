/*
 * Keeps the list of installed texture versions in the documents folder and decides which offered
 * textures to download. The constructor makes sure that a list is there, and starts again from the
 * packaged one when that is newer. CheckVersion relies on this list: it drops the offers that are
 * no updates and hands the rest to AssetLoader, whose worker writes the new versions back.
 * Textures from the downloads folder take a separate path that does not touch the list.
 */
#include "framework/services/GameAssetVersionController.h"

#include "Notifications.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"
#include "framework/display/TVESpriteFrameCache.h"
#include "framework/services/AssetLoader.h"
#include "framework/services/TVEString.h"
#include "framework/services/json/TVEJson.h"

namespace tolvane {
namespace {

using Files = TVEFileSaverAdapter;

constexpr const char* kList = TextureVersionList::kFileName;
// Stands in when the package has no list; at version 0.0 it gives way to any packaged list with a
// higher version.
constexpr char kEmptyList[] = R"({"Version":0.0})";
constexpr char kAssetFolder[] = "Assets";

void InstallPackagedList() {
    const std::string packaged = Files::GetFileFileContent(kList);
    Files::SaveFileContentToDocuments(kList, packaged.empty() ? kEmptyList : packaged);
}

// A newer package brings newer textures than anything that was downloaded for the one before.
void StartOverIfPackageIsNewer() {
    // The bare name stands for the packaged list, the documents path for the installed one.
    const TextureVersionList packaged(kList);
    const TextureVersionList installed(Files::GetFilePathInDocuments(kList));
    if (!packaged.IsReadable() || !installed.IsReadable()) {
        engine::LogFailure("[Json] Invalied In GameAssetVersionController");
    }
    // Equal versions keep the downloads: with 1.2 installed, a packaged 1.2 changes nothing and a
    // 1.3 starts over.
    if (installed.Version() >= packaged.Version()) return;

    Files::RemoveFileInDocuments(kList);
    Files::RemoveFileInDocuments(kAssetFolder);
    InstallPackagedList();
}

std::vector<AssetWrapper> OffersIn(const std::string& replyText) {
    std::vector<AssetWrapper> offers;
    // The loop is inside the try, so an error part way ends the reading but keeps the offers
    // already collected.
    try {
        const TVEJson::Root reply(replyText);
        for (const TVEJson::Value& entry : reply.getObject().getArray("result")) {
            offers.push_back(AssetWrapper::FromReply(entry));
        }
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("Cannot read the server's texture versions: %s", error.what());
    }
    return offers;
}

bool IsUpdate(const AssetWrapper& offer, const TextureVersionList& list) {
    // AssetLoader appends both names to the documents path, so a name with folders in it could end
    // up outside that folder.
    if (!engine::IsPlainFileName(offer.textureName) || !engine::IsPlainFileName(offer.jsonName)) {
        engine::LogFailure("Refused the texture %s: a name is not a plain file name",
                           offer.textureName.c_str());
        return false;
    }
    const std::optional<double> installed = list.InstalledVersionOf(offer);
    // A texture for which the list gives no version is passed over, so a reply can renew textures
    // but not add them.
    if (!installed) return false;

    // Strictly newer: 1.1 replaces 1.0, but an equal version is not fetched again.
    const bool newer = *installed < offer.textureVersion;
    engine::Log(newer ? "File Update" : "File already Updated");
    return newer;
}

}  // namespace

GameAssetVersionController::GameAssetVersionController() {
    if (Files::FileExistAtPath(Files::GetFilePathInDocuments(kList))) {
        StartOverIfPackageIsNewer();
    } else {
        InstallPackagedList();
    }
    observations_.Add(notification::kAssetDownloadCompleted, [] {});
}

GameAssetVersionController* GameAssetVersionController::sharedGameAssetVersionController() {
    // Made on the first call, which therefore also does the constructor's file work, and never
    // deleted.
    static auto* controller = new GameAssetVersionController;
    return controller;
}

void GameAssetVersionController::CheckVersion(const std::string& replyText) {
    // Read once, so all offers in a reply are judged against the same state of the list.
    const TextureVersionList list(Files::GetFilePathInDocuments(kList));
    if (!list.IsReadable()) {
        engine::LogFailure("ERROR IN JSON ");
        return;
    }
    std::vector<AssetWrapper> offers = OffersIn(replyText);
    std::erase_if(offers, [&](const AssetWrapper& offer) { return !IsUpdate(offer, list); });
    // With nothing to update no loader starts, and so no completion notification is posted either.
    if (!offers.empty()) AssetLoader::Start(std::move(offers));
}

bool GameAssetVersionController::LoadAssetFromDownloadToAssets(const std::string& name) {
    // Without the texture nothing else is touched, so the cached sheet and its description stay as
    // they are.
    if (!Files::SaveFileToDocumentsFromDownloads(name)) return false;

    // For "hero.png" the sheet is "hero" and its description "hero.json".
    const std::string sheet = TVEString::getStringByDeletingPathExtension(name);
    TVESpriteFrameCache::GetInstance()->RemoveSpriteAnimationByName(sheet);
    Files::SaveFileToDocumentsFromDownloads(sheet + ".json");
    // Tells only that the texture was saved; the result for the description is not looked at.
    return true;
}

}  // namespace tolvane

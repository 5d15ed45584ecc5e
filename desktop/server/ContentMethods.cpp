/*
 * Registers the calls that hand out the game's JSON documents and a version for its main content.
 * The handlers read the documents anew at each call, so the version follows an edit without a
 * restart. They hold the content folder by reference, so it must outlive them.
 */
#include "engine/core/Text.h"
#include "server/ContentFolder.h"
#include "server/JsonText.h"
#include "server/Methods.h"
#include "server/RpcDispatcher.h"

namespace desktop {
namespace {

constexpr char kContentFile[] = "content.json";

// A hash of the merged document's text, in hexadecimal. The standard promises equal hashes for
// equal text only within one run of the program.
std::string Fingerprint(const Json::Value& document) {
    return engine::Format("%zx", std::hash<std::string>()(WriteJson(document)));
}

}  // namespace

void AddContentMethods(RpcDispatcher& dispatcher, const ContentFolder& content) {
    dispatcher.Add("GameData.getGameConfig", [&content](const Params&) {
        return JsonObject({{"gameConfig", content.Document("gameConfig.json")}});
    });
    dispatcher.Add("GameData.getGameData", [&content](const Params&) {
        return JsonObject({{"content", content.Document(kContentFile)}});
    });
    dispatcher.Add("GameData.getGameDataVersion", [&content](const Params&) {
        return JsonObject({{"version", Fingerprint(content.Document(kContentFile))}});
    });
    dispatcher.Add("GameData.getMachineConfig",
                   [&content](const Params&) { return content.Document("catalogue.json"); });
    dispatcher.Add("User.getCrossPromo",
                   [&content](const Params&) { return content.Document("crossPromos.json"); });
}

}  // namespace desktop

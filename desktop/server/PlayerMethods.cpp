/*
 * Answers the calls about players: their ids, records, coins, machines, friends and messages to
 * support. A method takes its parameters from Params, then reads a copy of a player through
 * PlayerStore::Load or changes one inside PlayerStore::Update. A check that fails throws RpcError;
 * thrown inside Update, it also leaves the stored player as it was. AddPlayerMethods ties the
 * functions to the names they are called by.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/system/Clock.h"
#include "server/JsonText.h"
#include "server/Methods.h"
#include "server/PlayerStore.h"
#include "server/RpcDispatcher.h"

namespace desktop {
namespace {

constexpr char kCoinsField[] = "coins";
// The player's totals, which are whole numbers and never below zero.
constexpr const char* kTotalFields[] = {kCoinsField,     "xp",        "maxWin",
                                        "totalFreespin", "totalSpin", "totalBonus"};
constexpr const char* kIdentityFields[] = {"fbId", "firstName", "lastName",
                                           "name", "gender",    "email"};
constexpr const char* kFieldsShownToFriends[] = {"firstName", "fbId", "coins", "xp"};
constexpr const char* kSegmentationWeights[] = {"payWeight", "viralWeight", "returnWeight"};
// Device, social account, vendor and advertising id; the first that is given names the device.
constexpr int kDeviceNameParams = 4;

Json::Value Success() { return JsonObject({{"success", 1}}); }

// The number that a text holds whole; nothing for any other value.
template <typename Number>
std::optional<Number> NumberInText(const Json::Value& value) {
    const char* begin = nullptr;
    const char* end = nullptr;
    // Only a JSON string gets past this, so the bare number 12 is refused where the text "12" is
    // accepted.
    if (!value.getString(&begin, &end)) return std::nullopt;
    Number number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The number must take up the whole text: "12" passes, while "12a", " 12", "+12" and an empty
    // text do not. A number too large for its type sets the error.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

bool IsDecimalText(const Json::Value& value) {
    const std::optional<double> number = NumberInText<double>(value);
    // The parser also reads "inf" and "nan", which no record should hold.
    return number && std::isfinite(*number);
}

bool IsCountText(const Json::Value& value) {
    const std::optional<int64_t> count = NumberInText<int64_t>(value);
    return count && *count >= 0;
}

// From the form in which the game writes a field, {"Value": {type: content}}, to the record's.
Json::Value StoredForm(const std::string& field, const Json::Value& written) {
    const std::string complaint = "the field " + field + " is malformed";
    // Members can be looked up by name only in an object, so the kind is checked before each
    // lookup.
    Params::Require(written.isObject(), complaint);
    const Json::Value& value = written["Value"];
    // With a single member allowed, one type test below settles the whole value, and nothing
    // unchecked is stored beside it.
    Params::Require(value.isObject() && value.size() == 1, complaint);
    // Totals are held to a stricter rule than other fields: {"Value":{"N":"-5"}} is refused for
    // "xp" but accepted for a field that is not a total.
    if (std::ranges::count(kTotalFields, field) > 0) {
        Params::Require(IsCountText(value["N"]), "the total " + field + " is not a count");
        return value;
    }
    // A list loses its type name, as the record keeps a bare array: {"Value":{"SS":["a","b"]}}
    // becomes ["a","b"], while {"Value":{"S":"a"}} becomes {"S":"a"}.
    if (IsListOfTexts(value["SS"])) return value["SS"];
    Params::Require(value["S"].isString() || IsDecimalText(value["N"]), complaint);
    return value;
}

// Turns an overflowing sum into an error for the caller. Inside an Update the throw also cancels
// the other changes made to the player.
void AddTo(Player& player, const std::string& field, int64_t amount) {
    Params::Require(player.Add(field, amount), "the amount is out of range");
}

void AddCoins(Player& player, int64_t amount) {
    Params::Require(amount >= 0 || player.Number(kCoinsField) >= -amount,
                    "the balance would fall below zero");
    AddTo(player, kCoinsField, amount);
}

Json::Value GetGameId(PlayerStore& players, const Params& params) {
    std::string device;
    // Stops at the first text that is not empty: null, "", "v1" gives "v1". If all are empty, the
    // store hands out a new id.
    for (int index = 0; index < kDeviceNameParams && device.empty(); ++index) {
        device = params.OptionalText(index);
    }
    return JsonObject({{"data", JsonObject({{"id", players.GameIdOf(device)}})}});
}

Json::Value GetData(PlayerStore& players, const Params& params) {
    return JsonObject({{"success", 1},
                       {"requestTime", engine::Clock::Seconds()},
                       {"user", players.Load(params.User()).record}});
}

// Answers with the fields as they were written, which the upload of offline totals reads back.
Json::Value SetData(PlayerStore& players, const Params& params) {
    // A copy, because the parameters are read-only and a member is taken out below.
    Json::Value fields = params.Object(1);
    fields.removeMember(kLastBonusTimeField);  // Only the server's clock sets it.
    players.Update(params.User(), [&](Player& player) {
        for (const std::string& field : fields.getMemberNames()) {
            // Fields the call does not name keep their values. One malformed field throws and
            // cancels the whole call, including the fields already set.
            player.record[field] = StoredForm(field, fields[field]);
        }
    });
    return fields;
}

Json::Value AddCoin(PlayerStore& players, const Params& params) {
    players.Update(params.User(), [&](Player& player) { AddCoins(player, params.Integer(1)); });
    return Success();
}

// The guest keeps a record too, to come back to after logging out.
Json::Value LinkSocialAccount(PlayerStore& players, const Params& params) {
    // Loaded before the update begins: the store's lock is held while a change runs, and Load
    // would wait for it from inside.
    const Player guest = players.Load(params.User());
    const Json::Value& identity = params.Object(2);
    players.Update(params.Name(1), [&](Player& account) {
        // The copy takes everything, unlocked machines and bonus times included. An account that
        // has progress keeps its own, and nothing of the guest's is added to it.
        if (guest.HasProgress() && !account.HasProgress()) account = guest;
        for (const char* field : kIdentityFields) {
            // Comes after the copy, so the identity given here wins over the guest's. A member
            // that is missing or not a text leaves the field alone.
            if (identity[field].isString()) account.SetText(field, identity[field].asString());
        }
    });
    return Success();
}

Json::Value GetWorlds(PlayerStore& players, const Params& params) {
    return players.Load(params.User()).unlockedMachines;
}

Json::Value SetWorlds(PlayerStore& players, const Params& params) {
    // Held as a JSON value so that it can be compared with the list's elements.
    const Json::Value machine = params.Name(1);
    const int64_t cost = params.Integer(2);
    // The cost is negated below, so a negative one would pay the player.
    Params::Require(cost >= 0, "the cost is negative");
    players.Update(params.User(), [&](Player& player) {
        Json::Value& unlocked = player.unlockedMachines;
        // A call that is sent again must not charge again.
        if (std::find(unlocked.begin(), unlocked.end(), machine) != unlocked.end()) return;
        unlocked.append(machine);
        // If the balance is too low this throws, and the machine appended above is not stored
        // either: 50 coins do not pay a cost of 80. A free machine leaves the coins field
        // untouched.
        if (cost > 0) AddCoins(player, -cost);
    });
    return Success();
}

Json::Value GetFriendsData(PlayerStore& players, const Params& params) {
    Json::Value friends(Json::arrayValue);
    for (const Json::Value& id : params.Texts(0)) {
        const Player player = players.Load(id.asString());
        // Ids without progress are left out, so the answer can be shorter than the list asked for.
        if (!player.HasProgress()) continue;
        // The reference points at the element inside the list, which is filled in place before the
        // next one is appended.
        Json::Value& shown = friends.append(JsonObject({{"id", id}}));
        // Numbers go out as text too, and a field the record lacks as an empty text.
        for (const char* field : kFieldsShownToFriends) shown[field] = player.Text(field);
    }
    return friends;
}

Json::Value UpdateSegmentation(PlayerStore& players, const Params& params) {
    const std::string weight = params.Text(1);
    // The text becomes the name of the field to add to. Without this list, "coins" would be
    // accepted and would bypass the balance check in AddCoins.
    Params::Require(std::ranges::count(kSegmentationWeights, weight) > 0, "no weight " + weight);
    players.Update(params.User(),
                   [&](Player& player) { AddTo(player, weight, params.Integer(2)); });
    return Success();
}

Json::Value SendDebugInfo(PlayerStore& players, const Params& params) {
    // All four parameters are checked before anything is stored, and are kept together as one JSON
    // text.
    const Json::Value message = JsonObject({{"app", params.Text(0)},
                                            {"subject", params.Text(1)},
                                            {"text", params.Text(2)},
                                            {"sender", params.Object(3)}});
    players.AddSupportMessage(engine::Clock::Seconds(), WriteJson(message));
    return Success();
}

}  // namespace

// The methods are bound to the store by reference.
void AddPlayerMethods(RpcDispatcher& dispatcher, PlayerStore& players) {
    dispatcher.Add("User.getGameId", GetGameId, players);
    dispatcher.Add("User.getData", GetData, players);
    dispatcher.Add("User.setData", SetData, players);
    dispatcher.Add("User.addCoin", AddCoin, players);
    dispatcher.Add("User.syncWithFBNew", LinkSocialAccount, players);
    dispatcher.Add("User.getWorlds", GetWorlds, players);
    dispatcher.Add("User.setWorlds", SetWorlds, players);
    dispatcher.Add("User.getFriendsData", GetFriendsData, players);
    dispatcher.Add("User.updateSegmentation", UpdateSegmentation, players);
    dispatcher.Add("User.sendDebugInfo", SendDebugInfo, players);
}

}  // namespace desktop

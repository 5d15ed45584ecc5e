// The answers of the shell's `MiscManager`. They come on any thread, and so are only posted.
// The shell declares them in its package "Slots", though the class that the game calls lives in
// "Virod": the names below must match the declaring class.

#include "Notifications.h"
#include "StoredKeys.h"
#include "bridge/MiscManagerJni.h"
#include "engine/shell/ShellText.h"
#include "framework/services/TVENotificationCenter.h"

using engine::FromShellText;
using tolvane::Post;

extern "C" {

JNIEXPORT void Java_com_dudezizidare_Slots_MiscManager_nativeIconImageCallBack(JNIEnv* environment,
                                                                               jclass,
                                                                               jstring path) {
    Post(notification::kGotSlotIconImage, FromShellText(environment, path));
}

JNIEXPORT void Java_com_dudezizidare_Slots_MiscManager_nativeHttpRequestCallBack(
    JNIEnv* environment, jclass, jstring name, jstring data) {
    Post(FromShellText(environment, name), FromShellText(environment, data));
}

JNIEXPORT void Java_com_dudezizidare_Slots_MiscManager_nativeTextCallBack(JNIEnv* environment,
                                                                          jclass, jstring text) {
    Post(notification::kSendUserSupportMail, FromShellText(environment, text));
}

// Stored as well as posted: the lobby grants the reward, and may not be on show just now.
JNIEXPORT void Java_com_dudezizidare_Slots_MiscManager_nativeCrossPromoCallBack(JNIEnv*, jclass) {
    bridge::SaveBooleanJni(stored_key::kAddCrossPromoCoins, true);
    Post(notification::kCrossPromoRewardCoin);
}

}  // extern "C"

// The device's keys, as the shell's activity reports them on a thread of its choosing.

#include <jni.h>

#include "engine/system/Log.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVEScreenManager.h"

extern "C" {

JNIEXPORT void Java_com_tolvane_tvejavalib_TVEActivity_nativeHandleHomeButton(JNIEnv*, jclass) {
    tolvane::EngineUtils::GetInstance()->screenManager->HandleHomeButton();
}

JNIEXPORT jboolean Java_com_tolvane_tvejavalib_TVEActivity_nativeHandleBackButton(JNIEnv*, jclass) {
    engine::Log("back : nativeHandleBackButton");
    tolvane::EngineUtils::GetInstance()->screenManager->HandleBackButton();
    return JNI_TRUE;
}

}  // extern "C"

// The entries by which the shell's renderer starts and drives the game, on the main thread.
// They are guarded because an exception cannot travel through the shell's frames.

#include <jni.h>

#include <algorithm>
#include <vector>

#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/Graphics.h"
#include "engine/shell/ShellText.h"
#include "engine/system/Guarded.h"
#include "gamedata/GameUtil.h"
#include "screens/app/AppDelegate.h"

using engine::Guarded;

namespace {

// Null until the first start; after that it also marks the game as already running.
engine::Application* application = nullptr;

// Launches once. A later call finds the application in place, so it reloads the graphics and
// requests a shader reset, which the root layer answers at its next draw, while the game's state
// stays as it was.
void Start(int width, int height) {
    if (application) {
        engine::Graphics::Reload();
        slots::GameUtil::shaderResetRequested = true;
        return;
    }
    // The view gets its size before the launch, which hands that view to the director and runs the
    // first scene.
    engine::GLView::Instance().SetFrameSize(
        {static_cast<float>(width), static_cast<float>(height)});
    application = new slots::AppDelegate;
    application->DidFinishLaunching();
}

std::vector<engine::Pointer> ReadPointers(JNIEnv* env, jintArray ids, jfloatArray xs,
                                          jfloatArray ys) {
    // The shortest array sets the count, so no read goes past an end: three ids with two xs and
    // two ys give two pointers.
    std::vector<engine::Pointer> pointers(
        std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)}));
    jsize index = 0;
    for (engine::Pointer& pointer : pointers) {
        // The region calls copy into the struct, so there are no array elements to release
        // afterwards.
        env->GetIntArrayRegion(ids, index, 1, &pointer.id);
        env->GetFloatArrayRegion(xs, index, 1, &pointer.location.x);
        env->GetFloatArrayRegion(ys, index, 1, &pointer.location.y);
        ++index;
    }
    return pointers;
}

}  // namespace

// For nativeInit this yields Java_com_tolvane_tvejavalib_TVERenderer_nativeInit, the name by which
// the Java side finds the function; renaming either side alone breaks the link.
#define RENDERER_CALLBACK(name) \
    extern "C" JNIEXPORT void JNICALL Java_com_tolvane_tvejavalib_TVERenderer_##name

RENDERER_CALLBACK(nativeSetPackagePath)(JNIEnv* env, jclass, jstring path) {
    engine::FileUtils::SetPackagePath(engine::FromShellText(env, path));
}

// Called whenever the drawing surface has been created: the first time, and after it was lost.
RENDERER_CALLBACK(nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    Guarded("start-up", [=] { Start(width, height); });
}

RENDERER_CALLBACK(nativeRender)(JNIEnv*, jclass) {
    Guarded("a frame", [] { engine::Director::Instance().DrawFrame(); });
}

RENDERER_CALLBACK(nativeTouches)
(JNIEnv* env, jclass, jint phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // The environment and the array references are valid only during this call and on this thread,
    // so they must not be kept for later. The phase is cast unchecked: the shell's numbers must
    // match TouchPhase.
    Guarded("a touch", [=] {
        engine::Director::Instance().HandleTouches(static_cast<engine::TouchPhase>(phase),
                                                   ReadPointers(env, ids, xs, ys));
    });
}

RENDERER_CALLBACK(nativeOnPause)(JNIEnv*, jclass) {
    // A pause that arrives before the start has nothing to act on and is dropped.
    if (application) Guarded("a pause", [] { application->DidEnterBackground(); });
}

RENDERER_CALLBACK(nativeOnResume)(JNIEnv*, jclass) {
    if (application) Guarded("a resume", [] { application->WillEnterForeground(); });
}

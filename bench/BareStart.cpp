// Starts a Java machine and a GL context, draws one quad and says so: the floor under the time
// that the game takes to its first frame. It links nothing of the game's.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <jni.h>

#include <cstdio>
#include <vector>

#include "BareQuads.h"

namespace {

bool StartJava() {
    std::vector<JavaVMOption> options;
    for (const char* flag :
         {"-Xrs", "-Xmx32m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData"}) {
        options.push_back({const_cast<char*>(flag), nullptr});
    }
    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data(),
                             JNI_FALSE};
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    return JNI_CreateJavaVM(&machine, &environment, &arguments) == JNI_OK;
}

bool StartGL() {
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, 1136, EGL_HEIGHT, 640, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglInitialize(display, nullptr, nullptr) ||
        !eglChooseConfig(display, wanted, &config, 1, &found)) {
        return false;
    }
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    return eglMakeCurrent(display, surface, surface,
                          eglCreateContext(display, config, nullptr, version));
}

}  // namespace

int main() {
    if (!StartJava() || !StartGL()) return 1;
    bench::BareQuads().DrawFrame(1);
    std::puts("drawn");
    std::fflush(stdout);
}

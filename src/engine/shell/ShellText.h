#pragma once

#include <jni.h>

#include <string>
#include <vector>

// Texts between the game's UTF-8 and the shell's UTF-16. JNI's own "UTF" functions will not do:
// they speak a dialect that garbles characters beyond 16 bits.
namespace engine {

// A new local reference; null when a text is not well-formed, or the machine is out of memory.
jstring NewShellText(JNIEnv* environment, const std::string& text);
jobjectArray NewShellTexts(JNIEnv* environment, const std::vector<std::string>& texts);

// Empty for null, and for a text with half a surrogate pair.
std::string FromShellText(JNIEnv* environment, jstring text);
std::vector<std::string> FromShellTexts(JNIEnv* environment, jobjectArray texts);

}  // namespace engine

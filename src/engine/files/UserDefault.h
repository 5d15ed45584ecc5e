#pragma once

#include <string>

namespace engine {

// The engine's own store of texts, apart from the shell's and the framework's. Main thread only.
class UserDefault {
public:
    // Loads the store from that file, to which it is also flushed. Until then it lives in memory.
    static void Open(const std::string& path);

    static std::string Get(const std::string& key);
    static void Set(const std::string& key, const std::string& text);
    // Writes the file when something has changed.
    static void Flush();
};

}  // namespace engine

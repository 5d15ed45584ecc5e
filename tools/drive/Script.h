#pragma once

#include <iosfwd>
#include <string>

#include "host/DrivenGame.h"

namespace drive {

// The language of `virod-drive`: one command a line, and "#" starts a comment.
class Script {
public:
    static const char* const kHelp;

    Script(desktop::DrivenGame& game, uint32_t seed, std::ostream& output);

    // Throws `std::runtime_error`, naming the line, at the first command that fails.
    void Run(std::istream& input);

private:
    class Words;

    void Execute(const std::string& line);
    void Wait(Words& words);
    void Tap(Words& words);
    void Drag(Words& words);
    void Back(Words& words);
    void Away(Words& words);
    void Shot(Words& words);
    void Until(Words& words);
    void State(Words& words);
    void Random(Words& words);

    desktop::DrivenGame& game_;
    uint32_t seed_;
    std::ostream& output_;
};

}  // namespace drive

#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace test {

// Another program, with pipes to its standard input and output. It is ended when this goes.
class Process {
public:
    explicit Process(const std::vector<std::string>& arguments);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // The path of one of the project's own programs, from the same build as this test.
    static std::string Built(const std::string& program);

    void Write(const std::string& text);
    // Without its line feed; empty once the output has ended.
    std::string ReadLine();
    // Closes the input and waits. Returns the exit code, or -1 when a signal ended the program.
    int Finish();
    void Signal(int signal);

private:
    pid_t pid_ = 0;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
};

}  // namespace test

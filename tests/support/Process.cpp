/*
 * Starts a program with one pipe to its input and one from its output, wrapped as C streams. The
 * pid and the input stream are cleared once used up, which lets `Finish` and `Signal` be called
 * again after the program has gone.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace test {

Process::Process(const std::vector<std::string>& arguments) {
    // Otherwise such a write would kill the test. This holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);  // The program may end before it has read its input.
    int toChild[2];
    int fromChild[2];
    // Close-on-exec leaves the child only the two ends duplicated below. With a copy of its own
    // input's writing end it would not see that input end.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent lets go of the child's ends; while it held the output's writing end, `ReadLine`
    // would not meet the end of the output.
    close(toChild[0]);
    close(fromChild[1]);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
    input_ = fdopen(toChild[1], "w");
    output_ = fdopen(fromChild[0], "r");
}

Process::~Process() {
    Signal(SIGTERM);
    Finish();
    std::fclose(output_);
}

std::string Process::Built(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

void Process::Write(const std::string& text) {
    std::fputs(text.c_str(), input_);
    std::fflush(input_);
}

std::string Process::ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(output_)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
}

int Process::Finish() {
    // Closing the input first lets a program that reads to the end finish; waiting first could
    // block for good.
    if (input_) std::fclose(std::exchange(input_, nullptr));
    int status = 0;
    // The pid is cleared as it is waited for, so a later `Signal` cannot hit another process that
    // got the same number. A second call returns -1.
    if (pid_ == 0 || waitpid(std::exchange(pid_, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::Signal(int signal) {
    if (pid_ != 0) kill(pid_, signal);
}

}  // namespace test

#include "drive/Script.h"

#include <iostream>
#include <map>
#include <sstream>

#include "drive/random/RandomPlayer.h"

namespace drive {

const char* const Script::kHelp =
    R"(Commands are read from standard input; places are design points (480x320, y upward).
  wait FRAMES          tap X Y              drag X1 Y1 X2 Y2 FRAMES     back
  away SECONDS         shot FILE.png        random FRAMES               state
  until screen NAME    until popup ID       (ID -1 is none))";

// The words of one command, taken from the left.
class Script::Words {
public:
    explicit Words(const std::string& line) : stream_(line.substr(0, line.find('#'))) {}

    bool AtEnd() { return (stream_ >> std::ws).eof(); }

    template <typename T>
    T Next(const std::string& what) {
        T value{};
        if (!(stream_ >> value)) throw std::runtime_error("expected " + what);
        return value;
    }

    int Count(const std::string& what) {
        const int count = Next<int>(what);
        if (count < 0) throw std::runtime_error(what + " cannot be negative");
        return count;
    }

    engine::Point Place() {
        constexpr float kFarthest = 10'000;
        const engine::Point place{Next<float>("X"), Next<float>("Y")};
        if (std::abs(place.x) > kFarthest || std::abs(place.y) > kFarthest) {
            throw std::runtime_error("the place is far outside the screen");
        }
        return place;
    }

private:
    std::istringstream stream_;
};

Script::Script(desktop::DrivenGame& game, uint32_t seed, std::ostream& output)
    : game_(game), seed_(seed), output_(output) {}

void Script::Run(std::istream& input) {
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        try {
            Execute(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + " (" + line +
                                     "): " + error.what());
        }
    }
}

void Script::Execute(const std::string& line) {
    static const std::map<std::string, void (Script::*)(Words&)> kCommands = {
        {"wait", &Script::Wait},   {"tap", &Script::Tap},     {"drag", &Script::Drag},
        {"back", &Script::Back},   {"away", &Script::Away},   {"shot", &Script::Shot},
        {"until", &Script::Until}, {"state", &Script::State}, {"random", &Script::Random},
    };
    Words words(line);
    if (words.AtEnd()) return;
    const auto command = kCommands.find(words.Next<std::string>("a command"));
    if (command == kCommands.end()) throw std::runtime_error("no such command");
    (this->*command->second)(words);
    if (!words.AtEnd()) throw std::runtime_error("too many words");
}

void Script::Wait(Words& words) { game_.Wait(words.Count("FRAMES")); }

void Script::Tap(Words& words) { game_.Tap(words.Place()); }

void Script::Drag(Words& words) {
    const engine::Point from = words.Place();
    const engine::Point to = words.Place();
    game_.Drag(from, to, words.Count("FRAMES"));
}

void Script::Back(Words&) { game_.Back(); }

void Script::Away(Words& words) { game_.Away(words.Count("SECONDS")); }

void Script::Shot(Words& words) {
    const auto file = words.Next<std::string>("FILE.png");
    if (game_.FrameCount() == 0) game_.Wait();
    if (!game_.surface().SavePng(file)) throw std::runtime_error("cannot write " + file);
}

void Script::Until(Words& words) {
    const auto kind = words.Next<std::string>("screen or popup");
    if (kind != "screen" && kind != "popup") throw std::runtime_error("expected screen or popup");
    const bool came = kind == "screen" ? game_.UntilScreen(words.Next<std::string>("NAME"))
                                       : game_.UntilPopUp(words.Next<int>("ID"));
    if (!came) throw std::runtime_error("it never came; the game is at " + game_.State());
}

void Script::State(Words&) { output_ << game_.State() << std::endl; }

void Script::Random(Words& words) {
    RandomPlayer player(game_, seed_);
    player.Play(words.Count("FRAMES"));
    std::cerr << player.Summary() << '\n';
}

}  // namespace drive

#pragma once

#include <map>
#include <string>

namespace slots {

// The player's achievements: the record's text of them, and a flag for each id from "a_1" on.
class Achievements {
public:
    Achievements() { Forget(); }

    static std::string Id(int number) { return "a_" + std::to_string(number); }

    bool IsAchieved(const std::string& id);
    void Add(const std::string& id);
    // Lowers every flag; the text stays until the next record replaces it.
    void Forget();

    const std::string& Text() const { return achievementsText_; }
    // Takes the text and raises exactly the flags that it names.
    void Read(std::string text);
    // For a record that names none. The flags stay as they are.
    void ClearText();

private:
    void SetFlags(const std::string& text);

    std::map<std::string, bool> achieved_;
    std::string achievementsText_;
};

}  // namespace slots

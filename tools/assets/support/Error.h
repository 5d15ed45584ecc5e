#pragma once

#include <stdexcept>
#include <string>

namespace assets {

// A fault that stops the build; its text starts with the place in the sources to look at.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& reason)
        : std::runtime_error(place + ": " + reason) {}
};

// Runs `work`, and pins a failure that does not know its place yet on `place`.
template <typename Work>
auto Blame(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(place, error.what());
    }
}

}  // namespace assets

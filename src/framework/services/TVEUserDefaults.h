#pragma once

#include <string>

#include "engine/core/Dictionary.h"

namespace tolvane {

// The framework's own settings, kept as a JSON file in the documents folder. Its values are
// `TVEString`s and containers of them. Main thread only.
class TVEUserDefaults : public engine::Object {
public:
    static TVEUserDefaults* standardUserDefaults();
    static void resetStandardUserDefaults();

    engine::Object* getCCObject(const std::string& key, engine::Object* fallback = nullptr) const;
    void setCCObject(engine::Ref<engine::Object> object, const std::string& key);

    // Saves on every twentieth call.
    void checkAndSynchronize();
    // False, leaving the file as it was, when a value cannot be written as JSON.
    bool synchronize();
    void resetDefaults();

private:
    static constexpr int kChecksPerSave = 20;

    TVEUserDefaults();

    engine::Ref<engine::Dictionary> values_;
    int checksUntilSave_ = kChecksPerSave;
};

}  // namespace tolvane

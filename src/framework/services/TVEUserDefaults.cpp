/*
 * Keeps settings in one dictionary, loaded from its file when the shared instance is first asked
 * for and written back as a whole. Setting a value only counts towards a save, so recent changes
 * may exist in memory alone until a save comes round or somebody calls synchronize.
 */
#include "framework/services/TVEUserDefaults.h"

#include "engine/system/Log.h"
#include "framework/services/StoredDictionary.h"

namespace tolvane {
namespace {

constexpr char kFileName[] = "standardUserDefaults.json";

}  // namespace

TVEUserDefaults::TVEUserDefaults() : values_(LoadDictionaryFromDocuments(kFileName)) {}

TVEUserDefaults* TVEUserDefaults::standardUserDefaults() {
    static auto* defaults = new TVEUserDefaults;
    return defaults;
}

void TVEUserDefaults::resetStandardUserDefaults() { standardUserDefaults()->resetDefaults(); }

engine::Object* TVEUserDefaults::getCCObject(const std::string& key,
                                             engine::Object* fallback) const {
    engine::Object* stored = values_->Get(key);
    return stored ? stored : fallback;
}

void TVEUserDefaults::setCCObject(engine::Ref<engine::Object> object, const std::string& key) {
    checkAndSynchronize();
    values_->Set(key, std::move(object));
}

void TVEUserDefaults::checkAndSynchronize() {
    // Calls 1 to 19 bring the counter from 20 down to 1 and return; the twentieth reaches 0,
    // refills it and saves.
    if (--checksUntilSave_ > 0) return;
    checksUntilSave_ = kChecksPerSave;
    synchronize();
}

bool TVEUserDefaults::synchronize() {
    if (SaveDictionaryToDocuments(kFileName, *values_)) return true;
    engine::LogFailure("error NotSuported types added.");
    return false;
}

void TVEUserDefaults::resetDefaults() {
    // Objects handed out by getCCObject earlier may go with the old dictionary.
    values_ = engine::MakeRef<engine::Dictionary>();
    synchronize();
}

}  // namespace tolvane

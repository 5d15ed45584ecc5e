#include "gamedata/config/ServerDocument.h"

#include "engine/system/Log.h"
#include "framework/services/json/TVEJson.h"

namespace slots {

ServerDocument::ServerDocument(const std::string& reply)
    : root_(std::make_shared<TVEJson::Root>(reply)) {}

Row ServerDocument::Result() const {
    if (!root_) throw TVEJson::JsonError("the server has not sent it yet");
    return Row(root_->getObject()).Child("result");
}

bool TryReading(const char* what, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("cannot read %s: %s", what, error.what());
        return false;
    }
}

}  // namespace slots

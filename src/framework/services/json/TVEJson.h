#pragma once

// The framework's JSON document model. A `Root` parses a text and owns the tree; everything else is
// a reference into it, and whatever is missing or of another kind throws:
//
//     const TVEJson::Root reply(text);
//     for (const TVEJson::Value& each : reply.getObject().getArray("levels")) {
//         const int coins = each.toObject().getString("coins").AsInt();
//     }

#include "framework/services/json/Array.h"
#include "framework/services/json/JsonError.h"
#include "framework/services/json/Object.h"
#include "framework/services/json/Root.h"
#include "framework/services/json/Scalars.h"

#pragma once

namespace odds {

// What a bonus round pays on average by the game content, in multiples of the bet it plays on.
double ExpectedPickGamePay();

}  // namespace odds

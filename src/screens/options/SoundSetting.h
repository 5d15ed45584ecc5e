#pragma once

// The player's sound switch, which the shell's key-value store keeps between sessions.
namespace slots {

bool IsSoundOn();
// Stores the choice and applies it.
void SetSoundOn(bool on);
// Sets music and effects to full volume or to silence, as the player chose.
void ApplySoundSetting();

}  // namespace slots

#pragma once

// What a visit to the lobby reports and brings the player, apart from what the lobby shows.
namespace slots::lobby_visit {

// Counts the player as active, once for each fetch of the configuration.
void ReportNewSession();
// Of a machine that has been unlocked since the last visit.
void PublishUnlockStory();
void StampDay();

// The welcome or the hourly bonus, if one is waiting and the daily bonus is not.
void OfferBonus();
void OfferRequestedHourlyBonus();
// What an earlier visit to a machine, or a game that ended, left unshown or uncollected:
// achievements whose reward waits, the last level gained and the machine that it unlocked.
void ShowOwedPopUps();
// Pays for the first promoted game that has not been paid for yet.
void CrossPromoReward();
// The notices and prompts that this visit's number calls for.
void AddPopUpToQueue();
void InviteGuestToLogIn();

}  // namespace slots::lobby_visit

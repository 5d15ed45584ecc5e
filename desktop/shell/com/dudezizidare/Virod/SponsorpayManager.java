package com.dudezizidare.Virod;

import com.dudezizidare.desktop.Host;

/** Stands in for the offer wall. It has no offers, so a player never earns coins on it. */
public final class SponsorpayManager {
    private static String player = "";

    private SponsorpayManager() {}

    public static void Register(String userId) {
        player = userId;
    }

    public static void LaunchOfferWall() {
        Host.report("offer wall", player);
    }

    /** With nothing earned, "SponsorpayCoins" stays as it is. */
    public static void FetchCoins() {}
}

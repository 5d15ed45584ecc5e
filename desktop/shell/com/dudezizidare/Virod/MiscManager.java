package com.dudezizidare.Virod;

import static com.dudezizidare.Slots.MiscManager.nativeHttpRequestCallBack;
import static com.dudezizidare.Slots.MiscManager.nativeIconImageCallBack;
import static java.nio.charset.StandardCharsets.UTF_8;

import com.dudezizidare.desktop.Device;
import com.dudezizidare.desktop.Host;
import com.dudezizidare.desktop.Web;
import java.io.IOException;

/**
 * The key-value store, device facts, pages, alerts, reminders and icons, as the game calls them.
 */
public final class MiscManager {
    private static final String VERSION_CODE = "21";
    private static final String VERSION_NAME = "2.1";
    private static final String INVITATION = "Come and play Virod Of Brimhaul with me!";
    private static final int HOUR_SECONDS = 3600;

    private MiscManager() {}

    /** The game has started, and asks for the screen itself when it needs it. */
    public static void Init() {
        Device.keepScreenOn(false);
    }

    // Key-value store

    public static void SaveBoolean(String key, boolean value) throws IOException {
        SaveString(key, Boolean.toString(value));
    }

    public static void SaveInteger(String key, int value) throws IOException {
        SaveLong(key, value);
    }

    public static void SaveLong(String key, long value) throws IOException {
        SaveString(key, Long.toString(value));
    }

    public static void SaveString(String key, String value) throws IOException {
        Device.store().put(key, value);
    }

    public static boolean GetBoolean(String key, boolean fallback) {
        return Boolean.parseBoolean(GetString(key, Boolean.toString(fallback)));
    }

    public static int GetInteger(String key, int fallback) {
        long value = GetLong(key, fallback);
        return value == (int) value ? (int) value : fallback;
    }

    public static long GetLong(String key, long fallback) {
        return Device.store().getLong(key, fallback);
    }

    public static String GetString(String key, String fallback) {
        return Device.store().get(key, fallback);
    }

    // Device and application

    public static String GetVersionCode() {
        return VERSION_CODE;
    }

    public static String GetVersionName() {
        return VERSION_NAME;
    }

    public static String GetDeviceID() throws IOException {
        return Device.id();
    }

    public static String GetDeviceModel() {
        return System.getProperty("os.name") + " desktop";
    }

    public static boolean IsConnectedToNetwork() {
        return Device.isConnected();
    }

    /** A desktop holds no other packages of the phone's kind. */
    public static boolean IsAppInstalled(String packageName) {
        return false;
    }

    public static boolean isMainThread() {
        return Device.isMainThread();
    }

    public static void KeepScreenOn(boolean on) {
        Device.keepScreenOn(on);
    }

    // Pages: every one of them opens in the browser

    public static void OpenURL(String url) throws IOException {
        Web.open(url);
    }

    public static void OpenFacebookPage(String pageId, String pageUrl) throws IOException {
        Web.open(pageUrl);
    }

    public static void ShowWebView(String url) throws IOException {
        Web.open(url);
    }

    public static void ShowCrossPromo(String url) throws IOException {
        Web.open(url);
    }

    public static void ShowSupportTicket(String url) throws IOException {
        Web.open(url);
    }

    public static void ShowLikeScreen(String url) throws IOException {
        Web.open(url);
    }

    // Alerts, composers and reminders

    public static void ShowAlert(String title, String message) {
        Host.report("alert", title, message);
    }

    public static void ShowUpdateAlert(String title, String message, String button, String url) {
        Host.report("update", title, message, button, url);
    }

    public static void UserSupportDialogueBox(
        String title, String body, String firstButton, String secondButton) {
        Host.report("alert", title, body, firstButton, secondButton);
    }

    public static void ShowCustFeedEmailUI(String userId) {
        Host.report("composer", "e-mail", "Support request of player " + userId);
    }

    public static void ShowEmailUI() {
        Host.report("composer", "e-mail", INVITATION);
    }

    public static void ShowMessageUI() {
        Host.report("composer", "text message", INVITATION);
    }

    public static boolean IsMessagingSupported() {
        return true;
    }

    public static void SetLocalNotificationForHourlyBonus() {
        SetLocalNotificationForHourlyBonusWithTimeRemaining(HOUR_SECONDS);
    }

    public static void SetLocalNotificationForHourlyBonusWithTimeRemaining(int seconds) {
        Host.report("reminder", Integer.toString(seconds));
    }

    public static void CancelAllLocalNotification() {
        Host.report("reminders cancelled");
    }

    // Downloads

    /** An icon that cannot be had is logged and not answered. */
    public static void DownloadImages(String[] urls, String[] versions) {
        for (int i = 0; i < urls.length; ++i) {
            String url = urls[i];
            String version = versions[i];
            Device.DOWNLOADS.post(
                () -> nativeIconImageCallBack(Device.icons().pathOf(url, version)));
        }
    }

    /** Answers under `name` with the page at `url`, or with "ERROR". */
    public static void HttpRequest(String name, String url) {
        Device.DOWNLOADS.post(() -> {
            String answer = "ERROR";
            try {
                answer = new String(Web.fetch(url), UTF_8);
            } finally {
                nativeHttpRequestCallBack(name, answer);
            }
        });
    }

    public static void RemoveFile(String path) throws IOException {
        Device.documents().remove(path);
    }

    // The desktop lays no views of its own over the game

    public static void HideWebView() {}

    public static void ShowLoader() {}

    public static void HideLoader() {}

    public static void ShowSearch() {}

    public static void HideSearch() {}
}

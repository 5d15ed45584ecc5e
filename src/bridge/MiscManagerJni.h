/*
 * Declares free functions through which the game reaches the shell for stored values, device
 * facts, pages, alerts, reminders and downloads. Arguments cross as plain numbers, strings or
 * `Texts` lists. Functions with a result hand it straight back, while the void ones leave the
 * caller without word of success or of what the player did next. `InitJni` stands apart from the
 * groups, as it takes and returns nothing.
 */
#pragma once

#include <cstdint>
#include <string>

#include "bridge/Texts.h"

// The calls into the shell's `MiscManager`.
namespace bridge {

void InitJni();

// Key-value store
void SaveBooleanJni(const std::string& key, bool value);
void SaveIntegerJni(const std::string& key, int value);
// Use this one for values above 2147483647, such as a clock in milliseconds, which do not fit the
// `int` of `SaveIntegerJni`.
void SaveLongJni(const std::string& key, int64_t value);
void SaveStringJni(const std::string& key, const std::string& value);
bool GetBooleanJni(const std::string& key, bool defaultValue);
// The result carries no sign of whether the key was found. A caller that must know has to pass a
// default that is never saved, such as -1 for a count.
int GetIntegerJni(const std::string& key, int defaultValue);
int64_t GetLongJni(const std::string& key, int64_t defaultValue);
std::string GetStringJni(const std::string& key, const std::string& defaultValue);

// Device and application
std::string GetGameVersionJNI();
std::string GetGameVersionNameJNI();
std::string GetDeviceIDJni();
std::string GetDeviceModelJni();
bool IsConnectedToNetworkJni();
bool IsAppInstalledJni(const std::string& package);
bool isMainThreadJni();
void KeepScreenOnJni(bool on);

// Pages and views
void OpenURLJni(const std::string& url);
void OpenFacebookPageJni(const std::string& pageId, const std::string& pageUrl);
void ShowWebViewJni(const std::string& url);
void CrossPromoViewJni(const std::string& url);
void ShowSupportTicketJni(const std::string& url);
void LikeScreenViewJni(const std::string& url);
void HideWebViewJni();
void ShowLoaderJni();
void HideLoaderJni();
void ShowSearchJni();
void HideSearchJni();

// Alerts and composers
void ShowAlertJni(const std::string& title, const std::string& message);
void ShowUpdateAlertJni(const std::string& title, const std::string& message,
                        const std::string& buttonText, const std::string& storeUrl);
void showNativeCustFeedbackAlertJni(const std::string& title, const std::string& body,
                                    const std::string& firstButton,
                                    const std::string& secondButton);
void ShowCustFeedBackMailJni(const std::string& userId);
void ShowEmailUIJni();
void ShowMessageUIJni();
bool IsMessagingSupportedJni();

// Reminders
void SetLocalNotificationForHourlyBonusJni();
// The delay is in whole seconds, so an hour and a half is 5400.
void SetLocalNotificationForHourlyBonusWithTimeRemainingJni(int seconds);
void CancelAllLocalNotificationJni();

// Downloads
void DownloadSlotImagesJni(const Texts& urls, const Texts& versions);
// The reply cannot be had from this call, since it returns nothing.
void HttpRequestJni(const std::string& name, const std::string& data);
void RemoveFileJni(const std::string& path);

}  // namespace bridge

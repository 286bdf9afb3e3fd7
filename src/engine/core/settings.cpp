/*
 * Moves the settings record between memory and the registry store, and turns its raw numbers into
 * what transfers use. One table pairs stored names with members, and loading and saving both walk
 * it; the save folder goes beside it because it sits behind its own lock. Numbers are loaded as
 * found, and the functions further down bound the ones they use. Loading the process-wide record
 * ends by handing proxy, speed, low-speed and connection choices to the HTTP layer, with the speed
 * picked by the saved schedule.
 */
#include "core/settings.h"

#include <algorithm>

#include "core/file_version.h"
#include "core/registry.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/text.h"

namespace tw {
namespace {

constexpr const char* kFirstRunKey = "TarnwickApp";
constexpr const char* kFirstRunValue = "InitVer";

}  // namespace

// Only the folder has to be asked for at run time; the other defaults are the member initialisers
// in the class.
AppSettings::AppSettings() : m_strSavedDir(VideosFolder()) {}

// The returned copy is made before the lock is released, so a concurrent SetSavedDir cannot change
// it midway.
std::string AppSettings::GetSavedDir() const {
  std::lock_guard<std::mutex> hold(m_csSavedDir);
  return m_strSavedDir;
}

void AppSettings::SetSavedDir(const std::string& dir) {
  std::lock_guard<std::mutex> hold(m_csSavedDir);
  m_strSavedDir = dir;
}

namespace {

// Every stored value but the save folder, in the order they are written: its name in the store
// and the member it fills. Each row sets exactly one of `number` and `text`.
struct StoredValue {
  const char* name;
  // Loading and saving test this pointer and take `text` when it is null, so a row with neither
  // would go through a null member pointer.
  std::atomic<int32_t> AppSettings::*number = nullptr;
  LockedText AppSettings::*text = nullptr;
};
// A new setting needs a row here, or it is neither loaded nor saved. The names are the stored
// format: after renaming one, values already stored under the old name are no longer found and the
// default holds.
constexpr StoredValue kStoredValues[] = {
    {.name = "HUE", .number = &AppSettings::m_nHue},
    {.name = "Satu", .number = &AppSettings::m_nSatu},
    {.name = "DelVideoCheck", .number = &AppSettings::m_nDelVideoCheck},
    {.name = "Type", .number = &AppSettings::m_nType},
    {.name = "Resume", .number = &AppSettings::m_nResume},
    {.name = "Notify", .number = &AppSettings::m_nNotify},
    {.name = "AskAtEnd", .number = &AppSettings::m_nAskAtEnd},
    {.name = "DownloadsAtOnce", .number = &AppSettings::m_nDownloadsAtOnce},
    {.name = "ContinueAtStart", .number = &AppSettings::m_nContinueAtStart},
    {.name = "KeepInTray", .number = &AppSettings::m_nKeepInTray},
    {.name = "ClipboardLinks", .number = &AppSettings::m_nClipboardLinks},
    {.name = "FollowCheckHours", .number = &AppSettings::m_nFollowCheckHours},
    {.name = "Schedule", .number = &AppSettings::m_nSchedule},
    {.name = "ScheduleStart", .number = &AppSettings::m_nScheduleStart},
    {.name = "ScheduleEnd", .number = &AppSettings::m_nScheduleEnd},
    {.name = "ScheduleDays", .number = &AppSettings::m_nScheduleDays},
    {.name = "ScheduleSpeedLimit", .number = &AppSettings::m_nScheduleSpeedLimit},
    {.name = "ScheduleStopAtEnd", .number = &AppSettings::m_nScheduleStopAtEnd},
    {.name = "ToolCookiesBrowser", .text = &AppSettings::m_strToolCookiesBrowser},
    {.name = "ToolCookiesFile", .text = &AppSettings::m_strToolCookiesFile},
    {.name = "Proxy", .text = &AppSettings::m_strProxy},
    {.name = "SpeedLimit", .number = &AppSettings::m_nSpeedLimit},
    {.name = "Connections", .number = &AppSettings::m_nConnections},
    {.name = "LowSpeedLimit", .number = &AppSettings::m_nLowSpeedLimit},
    {.name = "LowSpeedTime", .number = &AppSettings::m_nLowSpeedTime},
    {.name = "ToolPlaylists", .number = &AppSettings::m_nToolPlaylists},
    {.name = "ToolFollowsMode", .number = &AppSettings::m_nToolFollowsMode},
    {.name = "ToolExtraArgs", .text = &AppSettings::m_strToolExtraArgs},
    {.name = "ToolConfigFile", .text = &AppSettings::m_strToolConfigFile},
    {.name = "ToolEmbedMetadata", .number = &AppSettings::m_nToolEmbedMetadata},
    {.name = "ToolEmbedThumbnail", .number = &AppSettings::m_nToolEmbedThumbnail},
    {.name = "ToolEmbedChapters", .number = &AppSettings::m_nToolEmbedChapters},
    {.name = "ToolSubLangs", .text = &AppSettings::m_strToolSubLangs},
    {.name = "ToolSubsEmbed", .number = &AppSettings::m_nToolSubsEmbed},
    {.name = "ToolSponsorBlockRemove", .text = &AppSettings::m_strToolSponsorBlockRemove},
    {.name = "ToolRelease", .text = &AppSettings::m_strToolRelease},
    {.name = "ToolKey", .text = &AppSettings::m_strToolKey},
    {.name = "ToolDailyCheck", .number = &AppSettings::m_nToolDailyCheck},
    {.name = "RuntimeRelease", .text = &AppSettings::m_strRuntimeRelease},
    {.name = "Language", .text = &AppSettings::m_strLanguage},
    {.name = "WindowPlace", .text = &AppSettings::m_strWindowPlace},
    {.name = "ListColumns", .text = &AppSettings::m_strListColumns},
    {.name = "ListSort", .text = &AppSettings::m_strListSort},
};
constexpr const char* kSavedDirValue = "SavedDir";

}  // namespace

void LoadSettings(AppSettings& settings) {
  CRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.SetKey(kSettingsKey, 0)) return;
  // The current value goes in as the fallback, so a missing or non-text value leaves the folder as
  // it was.
  settings.SetSavedDir(reg.ReadString(kSavedDirValue, settings.GetSavedDir()));
  for (const StoredValue& value : kStoredValues) {
    if (value.number != nullptr) {
      std::atomic<int32_t>& number = settings.*value.number;
      // No range check here: a stored DownloadsAtOnce of 500 arrives as 500, so whoever uses a
      // number must bound it.
      number = reg.ReadInt(value.name, number);
    } else {
      LockedText& text = settings.*value.text;
      text.Set(reg.ReadString(value.name, text.Get()));
    }
  }
}

// Each member is read on its own, so a change made meanwhile may be saved in part. A failed write
// does not stop the ones after it.
void SaveSettings(const AppSettings& settings) {
  CRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.SetKey(kSettingsKey, 1)) return;
  reg.WriteString(kSavedDirValue, settings.GetSavedDir());
  for (const StoredValue& value : kStoredValues) {
    if (value.number != nullptr) {
      reg.WriteInt(value.name, settings.*value.number);
    } else {
      reg.WriteString(value.name, (settings.*value.text).Get());
    }
  }
}

// Leaves g_appSettings alone, so it works before LoadSettings. The name must stay the same as the
// table's "Language" row.
std::string StoredLanguage() {
  CRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.SetKey(kSettingsKey, 0)) return std::string();
  return reg.ReadString("Language", std::string());
}

void LoadSettings() {
  LoadSettings(g_appSettings);
  ApplyTransferSettings();
}

Schedule SavedSchedule(const AppSettings& settings) {
  if (settings.m_nSchedule.load() != 1) return Schedule();
  // A store edited by hand may hold anything: minutes out of the day wrap, no day means none.
  const auto minuteOf = [](int32_t value) {
    // The remainder keeps the sign of its operand, hence the second step: -30 gives -30, then 1410
    // (23:30); 1500 gives 60 (01:00).
    return ((value % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
  };
  ScheduleWindow window;
  window.start = minuteOf(settings.m_nScheduleStart.load());
  window.end = minuteOf(settings.m_nScheduleEnd.load());
  // Bits above Sunday are dropped. If no day is left, the schedule still has a window and so is
  // never open, unlike the empty Schedule returned above.
  window.days = static_cast<uint8_t>(settings.m_nScheduleDays.load() & kEveryDay);
  return Schedule({window});
}

int32_t SpeedLimitAt(const AppSettings& settings, const LocalTime& now) {
  const Schedule schedule = SavedSchedule(settings);
  // Inside is also true for a schedule without windows, so AlwaysOpen must be asked first, or the
  // window's limit would hold with the schedule off. Within the window, 0 means no limit; it does
  // not fall back to "SpeedLimit".
  const int32_t kib = !schedule.AlwaysOpen() && schedule.Inside(now)
                          ? settings.m_nScheduleSpeedLimit.load()
                          : settings.m_nSpeedLimit.load();
  return kib > 0 ? kib : 0;
}

void ApplyTransferSettings() { ApplyTransferSettings(SystemClock().Now()); }

void ApplyTransferSettings(const LocalTime& now) {
  // Built afresh on each call, so a limit since switched off does not linger from the previous
  // choices.
  TransferChoices choices;
  choices.proxy = g_appSettings.m_strProxy.Get();
  const int32_t kib = SpeedLimitAt(g_appSettings, now);
  // Widened before multiplying: 3000000 KiB/s is 3072000000 bytes, more than 32 bits signed can
  // hold.
  choices.maxReceiveBytesPerSecond = kib > 0 ? static_cast<int64_t>(kib) * 1024 : 0;
  const int32_t slowKB = g_appSettings.m_nLowSpeedLimit.load();
  const int32_t slowSeconds = g_appSettings.m_nLowSpeedTime.load();
  // Both numbers must be positive; otherwise the two low-speed fields keep the defaults of
  // TransferChoices.
  if (slowKB > 0 && slowSeconds > 0) {
    choices.lowSpeedBytesPerSecond = static_cast<int64_t>(slowKB) * 1024;
    choices.lowSpeedSeconds = slowSeconds;
  }
  // A stored 0 becomes 1 and 40 becomes 16.
  choices.connections =
      std::clamp<int32_t>(g_appSettings.m_nConnections.load(), 1, kMaxConnections);
  SetTransferChoices(choices);
}
void SaveSettings() { SaveSettings(g_appSettings); }

void MarkFirstRun() {
  CRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.SetKey(kFirstRunKey, 1)) return;
  if (reg.ValueExists(kFirstRunValue)) return;
  uint32_t high = 0, low = 0;
  // Without a version no value is written, though the key now exists, so a later call tries again.
  if (!GetOwnFileVersion(high, low)) return;
  reg.WriteString(kFirstRunValue, StrFormat("%x", high));
}

}  // namespace tw

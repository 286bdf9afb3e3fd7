#pragma once
// The settings record: loaded once at start, saved once at exit, read by workers at the moment
// they need a value. The integers are atomics; the save folder is a text that the page rewrites
// while jobs read it, so it is only ever copied in or out under its lock.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "core/schedule.h"

namespace tw {

// A text setting that the GUI thread rewrites while workers read it: copied in and out under
// its own lock, so no reader ever sees half a text.
class LockedText {
 public:
  explicit LockedText(std::string initial = std::string()) : m_text(std::move(initial)) {}
  std::string Get() const {
    std::lock_guard<std::mutex> hold(m_csSavedDir);
    return m_text;
  }
  void Set(const std::string& text) {
    std::lock_guard<std::mutex> hold(m_csSavedDir);
    m_text = text;
  }

 private:
  mutable std::mutex m_csSavedDir;
  std::string m_text;
};

// Where the downloader tool's releases come from unless the user names a mirror.
inline constexpr const char* kDefaultToolRelease =
    "https://github.com/yt-dlp/yt-dlp/releases/latest/download";
// Where deno's releases come from: one folder per version below it ("v2.9.10/").
inline constexpr const char* kDefaultRuntimeRelease =
    "https://github.com/denoland/deno/releases/download";

// The most connections one download takes ("Connections").
inline constexpr int32_t kMaxConnections = 16;

struct AppSettings {
  AppSettings();  // the defaults: the user's videos folder, 249, 110, 1, 0

  std::string GetSavedDir() const;
  void SetSavedDir(const std::string& dir);

  std::atomic<int32_t> m_nHue{249};          // "HUE": skin hue rotation, degrees
  std::atomic<int32_t> m_nSatu{110};         // "Satu": saturation slider, 84..200
  std::atomic<int32_t> m_nDelVideoCheck{1};  // "DelVideoCheck": 1 = keep the video after extraction
  std::atomic<int32_t> m_nType{0};           // "Type": 0 = "MP3/Music", 1 = "Video"
  // Our own additions, kept beside the others and shown in the Settings dialog.
  std::atomic<int32_t> m_nResume{1};  // "Resume": 1 = continue a job's .part file where it stopped
  std::atomic<int32_t> m_nNotify{1};  // "Notify": 1 = a desktop notification when a job ends
  // "AskAtEnd": 1 = a job that finished asks whether to open its folder; 0 = no box, the row and
  // the notification say it.
  std::atomic<int32_t> m_nAskAtEnd{1};
  // "DownloadsAtOnce": how many jobs of the window run at once (1..30); the rest wait their turn.
  std::atomic<int32_t> m_nDownloadsAtOnce{30};
  // "ContinueAtStart": 1 = jobs that were running or waiting when the program ended go on by
  // themselves at the next start; 0 = they come back stopped.
  std::atomic<int32_t> m_nContinueAtStart{1};
  // "KeepInTray": 1 = closing the window hides it while the tray icon stays; 0 = closing ends
  // the program.
  std::atomic<int32_t> m_nKeepInTray{0};
  // "ClipboardLinks": 1 = an http(s) address copied anywhere joins the download list.
  std::atomic<int32_t> m_nClipboardLinks{0};
  // "FollowCheckHours": the window checks every followed channel or list at its start and then
  // every this many hours (1..168).
  std::atomic<int32_t> m_nFollowCheckHours{6};
  // The list's queued jobs start only inside one daily window, on the days chosen.
  std::atomic<int32_t> m_nSchedule{0};             // "Schedule": 1 = the window applies
  std::atomic<int32_t> m_nScheduleStart{22 * 60};  // "ScheduleStart": minute of the day, 0..1439
  std::atomic<int32_t> m_nScheduleEnd{6 * 60};  // "ScheduleEnd": at or before the start: next day
  std::atomic<int32_t> m_nScheduleDays{kEveryDay};  // "ScheduleDays": bit 0 Monday .. bit 6 Sunday
  // "ScheduleSpeedLimit": KiB/s for downloads started inside the window; 0 = none. Outside it,
  // "SpeedLimit" holds.
  std::atomic<int32_t> m_nScheduleSpeedLimit{0};
  // "ScheduleStopAtEnd": 1 = running jobs stop when the window closes and go on in the next one;
  // 0 = they finish.
  std::atomic<int32_t> m_nScheduleStopAtEnd{0};

  // The downloader tool's options; each one reaches its command line only when set.
  LockedText m_strToolCookiesBrowser;     // "ToolCookiesBrowser": --cookies-from-browser NAME
  LockedText m_strToolCookiesFile;        // "ToolCookiesFile": --cookies FILE
  LockedText m_strProxy;                  // "Proxy": our transfers and the tool's; "" = environment
  std::atomic<int32_t> m_nSpeedLimit{0};  // "SpeedLimit": KiB/s for every download; 0 = none
  // "Connections": connections one download may open to a server that sends ranges, 1 to
  // kMaxConnections; 1 = one stream. The tool gets it as --concurrent-fragments.
  std::atomic<int32_t> m_nConnections{1};
  // "LowSpeedLimit", "LowSpeedTime": a transfer slower than this many KB/s for this many seconds
  // on end gives up (its partial file stays); 0 KB/s = never.
  std::atomic<int32_t> m_nLowSpeedLimit{0};
  std::atomic<int32_t> m_nLowSpeedTime{30};
  std::atomic<int32_t> m_nToolPlaylists{0};    // "ToolPlaylists": 1 = whole playlists
  std::atomic<int32_t> m_nToolFollowsMode{1};  // "ToolFollowsMode": 1 = Video mode keeps video
  LockedText m_strToolExtraArgs;  // "ToolExtraArgs": split like a shell, never run by one
  LockedText
      m_strToolConfigFile;  // "ToolConfigFile": the one yt-dlp.conf the tool reads; "" = none
  // What the tool adds to the file it saves; all off unless the user asks.
  std::atomic<int32_t> m_nToolEmbedMetadata{0};   // "ToolEmbedMetadata": 1 = --embed-metadata
  std::atomic<int32_t> m_nToolEmbedThumbnail{0};  // "ToolEmbedThumbnail": 1 = --embed-thumbnail
  std::atomic<int32_t> m_nToolEmbedChapters{0};   // "ToolEmbedChapters": 1 = --embed-chapters
  // "ToolSubLangs": the subtitles' languages, comma-separated ("en,de", "all"); "" = none.
  LockedText m_strToolSubLangs;
  // "ToolSubsEmbed": 1 = the subtitles go into the video (--embed-subs), 0 = beside it.
  std::atomic<int32_t> m_nToolSubsEmbed{0};
  // "ToolSponsorBlockRemove": SponsorBlock categories cut out, comma-separated; "" = none.
  LockedText m_strToolSponsorBlockRemove;
  // The user-level copy of the tool and its updates.
  LockedText m_strToolRelease{kDefaultToolRelease};  // "ToolRelease": release folder address
  LockedText m_strToolKey;  // "ToolKey": armored release key; "" = the shipped key
  std::atomic<int32_t> m_nToolDailyCheck{1};  // "ToolDailyCheck": 1 = look once a day at start
  // "RuntimeRelease": where the deno that Tarnwick installs on the user's word is fetched from.
  LockedText m_strRuntimeRelease{kDefaultRuntimeRelease};
  // "Language": the window's language as a catalogue name ("de", "pt_BR"); "" = the system's.
  // Read at start: a change holds from the next start on.
  LockedText m_strLanguage;
  // Kept by the window itself, set in no dialog: its size and place when it last closed (the
  // window system's own record of them, in base64), and the download list's column widths
  // ("Status Progress" in pixels), and the column the list was last sorted by with its order
  // ("2 d": Progress, descending; "a" ascending). "" = the window's first size, the columns'
  // first widths, the rows in the order they came.
  LockedText m_strWindowPlace;  // "WindowPlace"
  LockedText m_strListColumns;  // "ListColumns"
  LockedText m_strListSort;     // "ListSort"

 private:
  mutable std::mutex m_csSavedDir;
  std::string m_strSavedDir;  // "SavedDir"
};

// The process-wide record; never destroyed, so a worker still running at exit can read it.
inline AppSettings& g_appSettings = *new AppSettings;

inline constexpr const char* kSettingsKey = "Software\\TarnwickSoft\\Settings";

// Only the stored "Language", for the start before anything else is read; "" when unset.
std::string StoredLanguage();
void LoadSettings();  // from HKEY_CURRENT_USER\Software\TarnwickSoft\Settings; keeps defaults
// Hands the proxy and the speed limit of g_appSettings to every HTTP session opened from now on,
// the limit as it holds at `now`. LoadSettings does it; call it again after changing either, and
// when the schedule's window opens or closes.
void ApplyTransferSettings();
void ApplyTransferSettings(const LocalTime& now);
// The saved schedule: its window on its days while "Schedule" is on, else always open.
Schedule SavedSchedule(const AppSettings& settings = g_appSettings);
// The speed limit in KiB/s for a download that starts at `now` (0 = none): the window's own while
// the saved schedule is on and `now` is inside it, else "SpeedLimit".
int32_t SpeedLimitAt(const AppSettings& settings, const LocalTime& now);
void SaveSettings();  // creates the key when missing; failures are silent
// The same on a record of the caller's; each read takes the record's current value as default.
void LoadSettings(AppSettings& settings);
void SaveSettings(const AppSettings& settings);

// Writes "InitVer" under HKEY_CURRENT_USER\TarnwickApp once, as the version's high word in
// lower-case hex ("90000"); an existing value is never overwritten.
void MarkFirstRun();

}  // namespace tw

#pragma once
// The settings record: loaded once at start, saved once at exit, read by workers at the moment
// they need a value. The integers are atomics; the save folder is a text that the page rewrites
// while jobs read it, so it is only ever copied in or out under its lock.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace tw {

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

 private:
  mutable std::mutex m_lock;
  std::string m_strSavedDir;  // "SavedDir"
};

// The process-wide record; never destroyed, so a worker still running at exit can read it.
inline AppSettings& g_appSettings = *new AppSettings;

inline constexpr const char* kSettingsKey = "Software\\TarnwickSoft\\Settings";

void LoadSettings();  // from HKEY_CURRENT_USER\Software\TarnwickSoft\Settings; keeps defaults
void SaveSettings();  // creates the key when missing; failures are silent
// The same on a record of the caller's; each read takes the record's current value as default.
void LoadSettings(AppSettings& settings);
void SaveSettings(const AppSettings& settings);

// Writes "InitVer" under HKEY_CURRENT_USER\TarnwickApp once, as the version's high word in
// lower-case hex ("90000"); an existing value is never overwritten.
void MarkFirstRun();

}  // namespace tw

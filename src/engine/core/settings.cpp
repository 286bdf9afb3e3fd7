#include "core/settings.h"

#include "core/file_version.h"
#include "core/registry.h"
#include "platform/folders.h"
#include "platform/text.h"

namespace tw {
namespace {

constexpr const char* kFirstRunKey = "TarnwickApp";
constexpr const char* kFirstRunValue = "InitVer";

}  // namespace

AppSettings::AppSettings() : m_strSavedDir(VideosFolder()) {}

std::string AppSettings::GetSavedDir() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_strSavedDir;
}

void AppSettings::SetSavedDir(const std::string& dir) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_strSavedDir = dir;
}

void LoadSettings(AppSettings& settings) {
  CRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.SetKey(kSettingsKey, 0)) return;
  settings.SetSavedDir(reg.ReadString("SavedDir", settings.GetSavedDir()));
  settings.m_nHue = reg.ReadInt("HUE", settings.m_nHue);
  settings.m_nSatu = reg.ReadInt("Satu", settings.m_nSatu);
  settings.m_nDelVideoCheck = reg.ReadInt("DelVideoCheck", settings.m_nDelVideoCheck);
  settings.m_nType = reg.ReadInt("Type", settings.m_nType);
  settings.m_nResume = reg.ReadInt("Resume", settings.m_nResume);
  settings.m_nNotify = reg.ReadInt("Notify", settings.m_nNotify);
}

void SaveSettings(const AppSettings& settings) {
  CRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.SetKey(kSettingsKey, 1)) return;
  reg.WriteString("SavedDir", settings.GetSavedDir());
  reg.WriteInt("HUE", settings.m_nHue);
  reg.WriteInt("Satu", settings.m_nSatu);
  reg.WriteInt("DelVideoCheck", settings.m_nDelVideoCheck);
  reg.WriteInt("Type", settings.m_nType);
  reg.WriteInt("Resume", settings.m_nResume);
  reg.WriteInt("Notify", settings.m_nNotify);
}

void LoadSettings() { LoadSettings(g_appSettings); }
void SaveSettings() { SaveSettings(g_appSettings); }

void MarkFirstRun() {
  CRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.SetKey(kFirstRunKey, 1)) return;
  if (reg.ValueExists(kFirstRunValue)) return;
  uint32_t high = 0, low = 0;
  if (!GetOwnFileVersion(high, low)) return;
  reg.WriteString(kFirstRunValue, StrFormat("%x", high));
}

}  // namespace tw

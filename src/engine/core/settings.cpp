#include "core/settings.h"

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

AppSettings::AppSettings() : m_strSavedDir(VideosFolder()) {}

std::string AppSettings::GetSavedDir() const {
  std::lock_guard<std::mutex> hold(m_csSavedDir);
  return m_strSavedDir;
}

void AppSettings::SetSavedDir(const std::string& dir) {
  std::lock_guard<std::mutex> hold(m_csSavedDir);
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
  auto readText = [&reg](const char* name, LockedText& text) {
    text.Set(reg.ReadString(name, text.Get()));
  };
  readText("ToolCookiesBrowser", settings.m_strToolCookiesBrowser);
  readText("ToolCookiesFile", settings.m_strToolCookiesFile);
  readText("Proxy", settings.m_strProxy);
  settings.m_nSpeedLimit = reg.ReadInt("SpeedLimit", settings.m_nSpeedLimit);
  settings.m_nToolPlaylists = reg.ReadInt("ToolPlaylists", settings.m_nToolPlaylists);
  settings.m_nToolFollowsMode = reg.ReadInt("ToolFollowsMode", settings.m_nToolFollowsMode);
  readText("ToolExtraArgs", settings.m_strToolExtraArgs);
  readText("ToolConfigFile", settings.m_strToolConfigFile);
  readText("ToolRelease", settings.m_strToolRelease);
  readText("ToolKey", settings.m_strToolKey);
  settings.m_nToolDailyCheck = reg.ReadInt("ToolDailyCheck", settings.m_nToolDailyCheck);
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
  reg.WriteString("ToolCookiesBrowser", settings.m_strToolCookiesBrowser.Get());
  reg.WriteString("ToolCookiesFile", settings.m_strToolCookiesFile.Get());
  reg.WriteString("Proxy", settings.m_strProxy.Get());
  reg.WriteInt("SpeedLimit", settings.m_nSpeedLimit);
  reg.WriteInt("ToolPlaylists", settings.m_nToolPlaylists);
  reg.WriteInt("ToolFollowsMode", settings.m_nToolFollowsMode);
  reg.WriteString("ToolExtraArgs", settings.m_strToolExtraArgs.Get());
  reg.WriteString("ToolConfigFile", settings.m_strToolConfigFile.Get());
  reg.WriteString("ToolRelease", settings.m_strToolRelease.Get());
  reg.WriteString("ToolKey", settings.m_strToolKey.Get());
  reg.WriteInt("ToolDailyCheck", settings.m_nToolDailyCheck);
}

void LoadSettings() {
  LoadSettings(g_appSettings);
  ApplyTransferSettings();
}

void ApplyTransferSettings() {
  TransferChoices choices;
  choices.proxy = g_appSettings.m_strProxy.Get();
  const int32_t kib = g_appSettings.m_nSpeedLimit.load();
  choices.maxReceiveBytesPerSecond = kib > 0 ? static_cast<int64_t>(kib) * 1024 : 0;
  SetTransferChoices(choices);
}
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

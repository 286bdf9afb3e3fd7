#include "tools/run/options.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "core/settings.h"

namespace tw {

bool IsToolCookieBrowser(const std::string& name) {
  for (const char* known : kToolCookieBrowsers)
    if (name == known) return true;
  return false;
}

std::vector<std::string> CommaItems(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const size_t first = text.find_first_not_of(" \t", start);
    const size_t last = text.find_last_not_of(" \t", comma == 0 ? 0 : comma - 1);
    items.push_back(first < comma && last != std::string::npos && last >= first
                        ? text.substr(first, last + 1 - first)
                        : std::string());
    if (comma == text.size()) break;
    start = comma + 1;
  }
  return items;
}

namespace {

// A language code as the sites name subtitles: two or three letters, then subtags of letters or
// digits after hyphens ("pt-BR", "zh-Hans", "es-419").
bool IsLanguageCode(const std::string& code) {
  size_t i = 0;
  while (i < code.size() && std::isalpha(static_cast<unsigned char>(code[i]))) ++i;
  if (i < 2 || i > 3) return false;
  while (i < code.size()) {
    if (code[i] != '-') return false;
    const size_t start = ++i;
    while (i < code.size() && std::isalnum(static_cast<unsigned char>(code[i]))) ++i;
    if (i - start < 1 || i - start > 8) return false;
  }
  return true;
}

// Every item of the list passes `known`, after an optional leading '-'. A blank text is no list
// at all, which is allowed: the option is not used.
template <typename Known>
bool EveryItem(const std::string& text, Known known) {
  if (text.find_first_not_of(" \t") == std::string::npos) return true;
  for (const std::string& item : CommaItems(text)) {
    const std::string name = !item.empty() && item[0] == '-' ? item.substr(1) : item;
    if (!known(name)) return false;
  }
  return true;
}

// The list as the tool is given it: the blanks a person may type after the commas taken out.
std::string JoinedItems(const std::string& text) {
  std::string joined;
  for (const std::string& item : CommaItems(text)) joined += (joined.empty() ? "" : ",") + item;
  return joined;
}

}  // namespace

bool IsSubtitleLanguageList(const std::string& text) {
  return EveryItem(text,
                   [](const std::string& name) { return name == "all" || IsLanguageCode(name); });
}

bool IsSponsorBlockCategoryList(const std::string& text) {
  return EveryItem(text, [](const std::string& name) {
    for (const char* known : kSponsorBlockCategories)
      if (name == known) return true;
    return false;
  });
}

namespace {

// A whole number from 1 up, digits only; 0 when the text is none.
int EntryNumber(const std::string& text) {
  if (text.empty() || text.size() > 9) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool ParsePlaylistItems(const std::string& text, std::vector<PlaylistItemRange>& ranges) {
  ranges.clear();
  for (const std::string& item : CommaItems(text)) {
    const size_t dash = item.find('-');
    PlaylistItemRange range;
    range.first = EntryNumber(item.substr(0, dash));
    range.last = dash == std::string::npos ? range.first : EntryNumber(item.substr(dash + 1));
    if (range.first == 0 || range.last < range.first) {
      ranges.clear();
      return false;
    }
    ranges.push_back(range);
  }
  return true;
}

std::string PlaylistItemsArgument(const std::vector<PlaylistItemRange>& ranges) {
  std::string text;
  for (const PlaylistItemRange& range : ranges) {
    if (!text.empty()) text += ',';
    text += std::to_string(range.first);
    if (range.last != range.first) text += '-' + std::to_string(range.last);
  }
  return text;
}

ToolOptions ToolOptionsFrom(const AppSettings& settings) {
  ToolOptions options;
  options.cookiesBrowser = settings.m_strToolCookiesBrowser.Get();
  options.cookiesFile = settings.m_strToolCookiesFile.Get();
  options.proxy = settings.m_strProxy.Get();
  // A tool run keeps the limit it starts with: the schedule's window's while inside it.
  options.speedLimitKiB = SpeedLimitAt(settings, SystemClock().Now());
  options.connections = std::clamp<int32_t>(settings.m_nConnections.load(), 1, kMaxConnections);
  options.playlists = settings.m_nToolPlaylists.load() != 0;
  options.followMode = settings.m_nToolFollowsMode.load() != 0;
  options.extraArguments = settings.m_strToolExtraArgs.Get();
  options.configFile = settings.m_strToolConfigFile.Get();
  options.embedMetadata = settings.m_nToolEmbedMetadata.load() != 0;
  options.embedThumbnail = settings.m_nToolEmbedThumbnail.load() != 0;
  options.embedChapters = settings.m_nToolEmbedChapters.load() != 0;
  options.subLangs = JoinedItems(settings.m_strToolSubLangs.Get());
  options.embedSubs = settings.m_nToolSubsEmbed.load() != 0;
  options.sponsorBlockRemove = JoinedItems(settings.m_strToolSponsorBlockRemove.Get());
  return options;
}

bool SplitLikeShell(const std::string& text, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::string word;
  bool inWord = false;  // a word has begun, even an empty one ('' is a word)
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '\'') {
      size_t close = text.find('\'', i + 1);
      if (close == std::string::npos) {
        error = "unclosed single quote";
        return false;
      }
      word.append(text, i + 1, close - i - 1);
      inWord = true;
      i = close;
    } else if (c == '"') {
      inWord = true;
      for (++i;; ++i) {
        if (i >= text.size()) {
          error = "unclosed double quote";
          return false;
        }
        if (text[i] == '"') break;
        if (text[i] == '\\' && i + 1 < text.size() &&
            (text[i + 1] == '"' || text[i + 1] == '\\' || text[i + 1] == '$' ||
             text[i + 1] == '`')) {
          ++i;
        } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
          ++i;
          continue;
        }
        word += text[i];
      }
    } else if (c == '\\') {
      if (i + 1 >= text.size()) {
        error = "backslash at the end";
        return false;
      }
      ++i;
      if (text[i] == '\n') continue;  // a line continuation joins the lines
      word += text[i];
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return true;
}

namespace {

// The heights of the video quality list's entries 0-5; entry 6 is "Best Available".
constexpr int kVideoHeights[] = {240, 360, 480, 720, 1080, 3072};

bool HasVideoHeight(int qualityIndex) {
  return qualityIndex >= 0 && qualityIndex < static_cast<int>(std::size(kVideoHeights));
}

}  // namespace

std::string VideoFormatFor(int qualityIndex) {
  // A picture track with its own sound (bv*) counts as a picture track, so a site that offers
  // the chosen height only as one file is not sent to a worse pick; the tool then merges no
  // second sound track into it.
  if (HasVideoHeight(qualityIndex)) return "bv*+ba/b";
  return "bestvideo+bestaudio/best";  // "Best Available", or no choice at all
}

std::string VideoSortFor(int qualityIndex) {
  if (!HasVideoHeight(qualityIndex)) return {};
  return "res:" + std::to_string(kVideoHeights[qualityIndex]);
}

}  // namespace tw

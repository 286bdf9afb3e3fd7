/*
 * Turns stored settings into values for a downloader run. ToolOptionsFrom copies them into one
 * plain struct, with the extra arguments still a single unsplit string; SplitLikeShell cuts a
 * string into words by shell quoting rules, without expanding variables; VideoFormatFor maps a
 * quality index to a format selector.
 */
#include "tools/tool_options.h"

#include "core/settings.h"

namespace tw {

bool IsToolCookieBrowser(const std::string& name) {
  for (const char* known : kToolCookieBrowsers)
    if (name == known) return true;
  return false;
}

ToolOptions ToolOptionsFrom(const AppSettings& settings) {
  ToolOptions options;
  options.cookiesBrowser = settings.m_strToolCookiesBrowser.Get();
  options.cookiesFile = settings.m_strToolCookiesFile.Get();
  options.proxy = settings.m_strProxy.Get();
  options.speedLimitKiB = settings.m_nSpeedLimit.load() > 0 ? settings.m_nSpeedLimit.load() : 0;
  options.playlists = settings.m_nToolPlaylists.load() != 0;
  options.followMode = settings.m_nToolFollowsMode.load() != 0;
  options.extraArguments = settings.m_strToolExtraArgs.Get();
  options.configFile = settings.m_strToolConfigFile.Get();
  return options;
}

// On failure `error` is set and `words` still holds the words finished before that point, so use
// them only after true. On success `error` is left untouched.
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
      // Leaves i on the closing quote, which the loop's own step then passes. The word stays open,
      // so 'a b'c gives the one word "a bc".
      i = close;
    } else if (c == '"') {
      inWord = true;
      for (++i;; ++i) {
        if (i >= text.size()) {
          error = "unclosed double quote";
          return false;
        }
        if (text[i] == '"') break;
        // Inside double quotes a backslash is dropped only before these four characters or a line
        // end; elsewhere it stays, so "a\qb" keeps its backslash.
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

// Index 3 gives "bestvideo[height<=720]+bestaudio/best[height<=720]"; -1 or 6 lies outside the
// table and sets no height limit.
std::string VideoFormatFor(int qualityIndex) {
  static constexpr int kHeights[] = {240, 360, 480, 720, 1080, 3072};
  if (qualityIndex < 0 || qualityIndex >= static_cast<int>(std::size(kHeights)))
    return "bestvideo+bestaudio/best";  // "Best Available", or no choice at all
  const std::string h = std::to_string(kHeights[qualityIndex]);
  return "bestvideo[height<=" + h + "]+bestaudio/best[height<=" + h + "]";
}

}  // namespace tw

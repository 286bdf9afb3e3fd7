// The `.reg` text form of a hive: the header line, one "[root\path]" section per key, and one
// line per value ("name"="text", dword:, hex:, hex(N):). Long hex lists wrap with a trailing
// backslash, as exports from Windows do.
#include "platform/reg_text.h"

#include <cstdio>

#include "platform/text.h"
#include "platform/utf16.h"

namespace tw {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr size_t kWrapColumn = 78;

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

// A REG_SZ can go in quotes only when quoting loses nothing: one terminated text with no
// character that would break the line.
bool QuotableText(const RegValue& value, std::string& text) {
  const std::string& data = value.data;
  if (data.size() < 2 || data.size() % 2 != 0) return false;
  text = Utf16LeToUtf8(data);
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return RegTextBytes(text) == data;
}

void AppendHexList(std::string& out, std::string_view prefix, std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  out += prefix;
  size_t column = prefix.size();
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0 && column + 3 > kWrapColumn) {
      out += "\\\n  ";
      column = 2;
    }
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0xF]);
    column += 2;
    if (i + 1 < bytes.size()) {
      out.push_back(',');
      ++column;
    }
  }
  out.push_back('\n');
}

void AppendValue(std::string& out, const RegValue& value) {
  std::string line = value.name.empty() ? std::string("@") : Quote(value.name);
  line.push_back('=');
  std::string text;
  if (value.type == REG_SZ && QuotableText(value, text)) {
    out += line + Quote(text) + "\n";
  } else if (value.type == REG_DWORD && value.data.size() == 4) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(value.data[i]);
    out += line + StrFormat("dword:%08x\n", v);
  } else if (value.type == REG_BINARY) {
    AppendHexList(out, line + "hex:", value.data);
  } else {
    AppendHexList(out, line + StrFormat("hex(%x):", value.type), value.data);
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// 1 to 8 hex digits, the whole of `text`.
bool ParseHexNumber(std::string_view text, uint32_t& out) {
  if (text.empty() || text.size() > 8) return false;
  out = 0;
  for (char c : text) {
    int d = HexDigit(c);
    if (d < 0) return false;
    out = (out << 4) | static_cast<uint32_t>(d);
  }
  return true;
}

bool ParseHexList(std::string_view text, std::string& out) {
  out.clear();
  std::string list = Trim(text);
  if (list.empty()) return true;
  size_t start = 0;
  while (true) {
    size_t comma = list.find(',', start);
    std::string item = Trim(std::string_view(list).substr(start, comma - start));
    uint32_t byte = 0;
    if (item.size() > 2 || !ParseHexNumber(item, byte)) return false;
    out.push_back(static_cast<char>(byte));
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

// A quoted text starting at text[pos]; on success pos is just past the closing quote.
bool ParseQuoted(std::string_view text, size_t& pos, std::string& out) {
  out.clear();
  if (pos >= text.size() || text[pos] != '"') return false;
  for (size_t i = pos + 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      pos = i + 1;
      return true;
    }
    if (c == '\\') {
      if (i + 1 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '"')) return false;
      c = text[++i];
    }
    out.push_back(c);
  }
  return false;
}

bool ParseValueLine(std::string_view line, RegValue& out) {
  size_t pos = 0;
  if (StartsWith(line, "@")) {
    out.name.clear();
    pos = 1;
  } else if (!ParseQuoted(line, pos, out.name)) {
    return false;
  }
  std::string rest = Trim(line.substr(pos));
  if (!StartsWith(rest, "=")) return false;
  std::string data = Trim(std::string_view(rest).substr(1));
  if (StartsWith(data, "\"")) {
    size_t end = 0;
    std::string text;
    if (!ParseQuoted(data, end, text) || end != data.size()) return false;
    out.type = REG_SZ;
    out.data = RegTextBytes(ToValidUtf8(text));
    return true;
  }
  if (StartsWith(data, "dword:")) {
    uint32_t v = 0;
    if (!ParseHexNumber(std::string_view(data).substr(6), v)) return false;
    out.type = REG_DWORD;
    out.data = RegDwordBytes(v);
    return true;
  }
  if (StartsWith(data, "hex:")) {
    out.type = REG_BINARY;
    return ParseHexList(std::string_view(data).substr(4), out.data);
  }
  if (StartsWith(data, "hex(")) {
    size_t close = data.find("):");
    if (close == std::string::npos) return false;
    if (!ParseHexNumber(std::string_view(data).substr(4, close - 4), out.type)) return false;
    return ParseHexList(std::string_view(data).substr(close + 2), out.data);
  }
  return false;  // also "-", the deletion mark of import files, which a store has no use for
}

// "[root]" or "[root\path]" for our own root; false for anything else.
bool ParseSection(std::string_view line, std::string_view root_name, std::string& path) {
  std::string_view inner = line.substr(1, line.size() - 2);
  if (!EqualsIgnoreCaseAscii(inner.substr(0, root_name.size()), root_name)) return false;
  inner.remove_prefix(root_name.size());
  if (inner.empty()) {
    path.clear();
    return true;
  }
  if (inner[0] != '\\') return false;
  path = std::string(inner.substr(1));
  return !path.empty() && IsValidKeyPath(path);
}

std::vector<std::string_view> SplitLines(std::string_view text, bool& complete) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  // Every file we write ends with a line break, so a last line without one was cut short.
  complete = start >= text.size();
  return lines;
}

}  // namespace

std::string FormatRegFile(const RegHive& hive, std::string_view root_name) {
  std::string out(kHeader);
  out += "\n\n";
  for (const RegKey& key : hive.keys) {
    out += "[";
    out += root_name;
    if (!key.path.empty()) out += "\\" + key.path;
    out += "]\n";
    for (const RegValue& value : key.values) AppendValue(out, value);
    out += "\n";
  }
  return out;
}

bool ParseRegFile(std::string_view text, std::string_view root_name, RegHive& out) {
  out.keys.clear();
  if (StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  bool clean = true;
  std::vector<std::string_view> lines = SplitLines(text, clean);

  bool seen_header = false;
  bool in_section = false;  // values belong to `section` only after a section line we accepted
  std::string section;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = Trim(lines[i]);
    if (line.empty() || line[0] == ';') continue;
    if (!seen_header) {
      seen_header = true;
      if (line == kHeader) continue;
      clean = false;  // not our format at the top; still take whatever sections follow
    }
    if (line.front() == '[' && line.back() == ']') {
      in_section = ParseSection(line, root_name, section);
      if (in_section)
        out.CreateKey(section);
      else
        clean = false;
      continue;
    }
    // A hex list continues on the next line after a trailing backslash; no other value form
    // can end in one.
    while (!line.empty() && line.back() == '\\' && i + 1 < lines.size()) {
      line.pop_back();
      line += Trim(lines[++i]);
    }
    RegValue value;
    if (!in_section || !ParseValueLine(line, value)) {
      clean = false;
      continue;
    }
    out.SetValue(section, value.name, value.type, std::move(value.data));
  }
  if (!seen_header) clean = false;  // empty, or nothing but blank lines
  return clean;
}

}  // namespace tw

#include "tools/formats/formats.h"

#include <stdlib.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "core/settings.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "tools/choice/js_runtime.h"
#include "tools/choice/source.h"
#include "tools/run/commands.h"
#include "tools/run/output.h"
#include "tools/run/process.h"
#include "tools/run/reason.h"

namespace tw {
namespace {

using Json = nlohmann::json;

// How often a silent tool is looked at for a stop.
constexpr int kStopCheckMs = 100;
// A site's description runs to a few MiB at most; past this something else is talking.
constexpr size_t kMaxOutput = size_t{64} << 20;

std::string TextField(const Json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  // Some extractors give a format's name as a number.
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  return {};
}

double NumberField(const Json& object, const char* name) {
  const auto it = object.find(name);
  return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

ToolFormat FormatFrom(const Json& object) {
  ToolFormat format;
  format.id = TextField(object, "format_id");
  format.ext = TextField(object, "ext");
  format.width = static_cast<int>(NumberField(object, "width"));
  format.height = static_cast<int>(NumberField(object, "height"));
  format.fps = NumberField(object, "fps");
  format.vcodec = TextField(object, "vcodec");
  format.acodec = TextField(object, "acodec");
  double size = NumberField(object, "filesize");
  if (size <= 0) size = NumberField(object, "filesize_approx");
  format.filesize = size > 0 ? static_cast<int64_t>(size) : 0;
  format.tbr = NumberField(object, "tbr");
  format.note = TextField(object, "format_note");
  // "none" is the tool's word for a track the format does not have; an empty field says
  // nothing either way.
  format.videoOnly = format.acodec == "none" && format.vcodec != "none";
  format.audioOnly = format.vcodec == "none" && format.acodec != "none";
  return format;
}

// The formats an entry offers; a single-format entry (no "formats") is its own format.
bool TakeFormats(const Json& entry, std::vector<ToolFormat>& formats) {
  const auto list = entry.find("formats");
  if (list != entry.end() && list->is_array()) {
    for (const Json& item : *list) {
      if (item.is_object() && !TextField(item, "format_id").empty())
        formats.push_back(FormatFrom(item));
    }
  } else if (!TextField(entry, "format_id").empty()) {
    formats.push_back(FormatFrom(entry));
  }
  return !formats.empty();
}

// A list's entry. A flat list names each entry by the address of its page; a list the tool
// looked into (a page's own media) gives the entry's media address, which the tool downloads
// as well.
ToolListEntry EntryFrom(const Json& object, int index) {
  ToolListEntry entry;
  entry.index = index;
  entry.id = TextField(object, "id");
  entry.title = TextField(object, "title");
  entry.duration = NumberField(object, "duration");
  entry.url = TextField(object, "url");
  if (entry.url.empty()) entry.url = TextField(object, "webpage_url");
  entry.extractor = TextField(object, "ie_key");
  entry.published = static_cast<int64_t>(NumberField(object, "timestamp"));
  const std::string day = TextField(object, "upload_date");
  if (entry.published <= 0 && day.size() == 8 &&
      day.find_first_not_of("0123456789") == std::string::npos) {
    std::tm date{};
    date.tm_year = std::stoi(day.substr(0, 4)) - 1900;
    date.tm_mon = std::stoi(day.substr(4, 2)) - 1;
    date.tm_mday = std::stoi(day.substr(6, 2));
    entry.published = static_cast<int64_t>(timegm(&date));
  }
  return entry;
}

// The line of the output that holds the document. The tool's warnings share the pipe, each on
// its own line before it; the document is one line that opens with '{'.
std::string DocumentLine(const std::string& output) {
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    if (output[start] == '{') return output.substr(start, end - start);
    start = end + 1;
  }
  return {};
}

// The tool is written in Python, whose JSON writer puts a float that is no number as the bare
// words NaN, Infinity and -Infinity; one such field (a format's fps, a bitrate) would make the
// whole document unreadable to a strict reader. Those words outside strings become null, which
// reads as an unknown field; everything inside a string stays as it is.
std::string StrictJson(const std::string& text) {
  if (text.find("NaN") == std::string::npos && text.find("Infinity") == std::string::npos) {
    return text;
  }
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (inString) {
      out += c;
      ++at;
      if (c == '\\' && at < text.size()) {
        out += text[at];
        ++at;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') inString = true;
    bool replaced = false;
    for (const std::string_view word : {"NaN", "Infinity", "-Infinity"}) {
      if (text.compare(at, word.size(), word) == 0) {
        out += "null";
        at += word.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    out += c;
    ++at;
  }
  return out;
}

}  // namespace

bool ParseToolFormats(const std::string& json, ToolFormatList& list, std::string& error) {
  const Json document = Json::parse(StrictJson(json), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) {
    error = Tx("The downloader tool's answer is not a description of the address.");
    return false;
  }
  list.title = TextField(document, "title");
  list.formats.clear();
  list.entries.clear();
  list.chapters.clear();
  if (const auto chapters = document.find("chapters");
      chapters != document.end() && chapters->is_array()) {
    for (const Json& chapter : *chapters) {
      if (!chapter.is_object()) continue;
      ToolChapter read;
      read.title = TextField(chapter, "title");
      read.start = NumberField(chapter, "start_time");
      read.end = NumberField(chapter, "end_time");
      if (read.end > read.start) list.chapters.push_back(std::move(read));
    }
  }
  const auto entries = document.find("entries");
  // What the tool says it found decides, not the look of the address: a page with several
  // videos is a list as much as a playlist page is.
  list.isList = TextField(document, "_type") == "playlist";
  if (list.isList) {
    if (entries != document.end() && entries->is_array()) {
      for (const Json& entry : *entries) {
        // A list's place numbers count every entry, the ones it could not name too.
        const int index = static_cast<int>(list.entries.size()) + 1;
        ToolListEntry named = entry.is_object() ? EntryFrom(entry, index) : ToolListEntry();
        named.index = index;
        if (named.extractor.empty()) named.extractor = TextField(document, "extractor_key");
        list.entries.push_back(std::move(named));
      }
    }
  }
  // A list the tool looked into also offers its first entry's formats.
  if (TakeFormats(document, list.formats)) return true;
  if (entries != document.end() && entries->is_array()) {
    for (const Json& entry : *entries) {
      if (entry.is_object() && TakeFormats(entry, list.formats)) break;
    }
  }
  return true;
}

namespace {

// A folder of mode 0700 made for one query, with the address file in it; both go with it.
class PrivateAddressFile {
 public:
  ~PrivateAddressFile() {
    if (m_folder.empty()) return;
    ::unlink((m_folder + "/address").c_str());
    ::rmdir(m_folder.c_str());
  }
  // The file's path, or empty when it could not be made.
  std::string Write(const std::string& address) {
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error).string() + "/tw-XXXXXX";
    if (error || ::mkdtemp(pattern.data()) == nullptr) return {};
    m_folder = pattern;
    const std::string path = m_folder + "/address";
    return WriteAddressFile(path, address) ? path : std::string();
  }

 private:
  std::string m_folder;
};

}  // namespace

namespace {
ToolFormatList ListWithTool(const std::string& address, const std::function<bool()>& stopRequested,
                            bool asList);
}  // namespace

bool LooksLikeToolList(const std::string& address) {
  if (Contains(address, "/playlist")) return true;
  return (Contains(address, "?list=") || Contains(address, "&list=")) &&
         !Contains(address, "?v=") && !Contains(address, "&v=");
}

ToolFormatList ListToolFormats(const std::string& address,
                               const std::function<bool()>& stopRequested) {
  return ListWithTool(address, stopRequested, LooksLikeToolList(address));
}

ToolFormatList ListToolEntries(const std::string& address,
                               const std::function<bool()>& stopRequested) {
  return ListWithTool(address, stopRequested, true);
}

namespace {

ToolFormatList ListWithTool(const std::string& address, const std::function<bool()>& stopRequested,
                            bool asList) {
  ToolFormatList list;
  const ToolChoice tool = ChooseDownloaderTool(std::string());
  if (tool.launch.empty()) {
    list.failure = Tx("No downloader tool was found (install yt-dlp).");
    return list;
  }
  ToolOptions options = ToolOptionsFrom(g_appSettings);
  options.jsRuntime = JsRuntimeArgumentFor(tool);
  // An address with a password goes to the tool in a file of this query's own, in a folder only
  // the user can enter, not on the command line every local user can read.
  PrivateAddressFile addressFile;
  if (HasCredentials(address)) {
    options.addressFile = addressFile.Write(Trim(address));
    if (options.addressFile.empty()) {
      list.failure = Tx("can not create downloading.");
      return list;
    }
  }
  const std::vector<std::string> argv =
      FormatListArguments(tool.path, Trim(address), options, asList);

  ToolProcess child;
  if (!child.Start(tool, argv, "/", stopRequested)) {
    list.failure = Tx("can not create downloading.");
    return list;
  }
  child.CloseInput();
  std::string output;
  char buffer[65536];
  for (;;) {
    const bool ready = child.WaitForOutput(kStopCheckMs);
    if (stopRequested && stopRequested()) {
      child.Terminate();
      list.stopped = true;
      return list;
    }
    if (!ready) continue;
    const long n = child.ReadOutput(buffer, sizeof(buffer));
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
    if (output.size() > kMaxOutput) break;
  }
  child.CloseOutput();
  const int status = child.Wait();
  child.Terminate();

  ToolOutputSeen seen;
  NoteToolLines(output, seen);
  EndToolLines(seen);
  const std::string document = DocumentLine(output);
  std::string error;
  if (status != 0 || document.empty() || !ParseToolFormats(document, list, error)) {
    list.formats.clear();
    list.entries.clear();
    list.isList = false;
    list.failure =
        !seen.lastError.empty()
            ? MaskedAddress(ToolFailureReason(seen.lastError, {false, seen.runtimeWarned}))
        : !error.empty() ? error
                         : Tx("The downloader tool gave no list of formats.");
    return list;
  }
  if (list.formats.empty() && list.entries.empty())
    list.failure = Tx("The downloader tool gave no list of formats.");
  return list;
}

}  // namespace

}  // namespace tw

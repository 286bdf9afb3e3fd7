#pragma once
// The formats the downloader tool offers for one address, as it describes the address in JSON
// (-J): what a person picks from before a download, by the tool's own format names.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tw {

struct ToolFormat {
  std::string id;   // the tool's name for it ("137"), what -f takes
  std::string ext;  // container: "mp4", "webm", "m4a"
  int width = 0;    // 0 = not known (and for sound)
  int height = 0;
  double fps = 0;
  std::string vcodec;    // "avc1.640028"; "none" for sound alone; empty = not known
  std::string acodec;    // "mp4a.40.2"; "none" for a picture alone; empty = not known
  int64_t filesize = 0;  // bytes, exact or the tool's estimate; 0 = not known
  double tbr = 0;        // total bit rate in kbit/s; 0 = not known
  std::string note;      // the tool's format_note ("DASH video", "1080p")
  bool videoOnly = false;
  bool audioOnly = false;
};

// One entry of a list, as the tool names it without looking into it.
struct ToolListEntry {
  int index = 0;        // its place in the list, from 1: what --playlist-items counts
  std::string id;       // the site's name for it
  std::string title;    // empty = not known
  double duration = 0;  // seconds; 0 = not known
  std::string url;      // its own address, which a job of its own downloads
  // The tool's extractor for the entry (its ie_key, else the list's own extractor): with `id`
  // what names the entry for good, whatever its address or place.
  std::string extractor;
  int64_t published = 0;  // seconds since 1970 (its timestamp or upload date); 0 = not known
};

// A chapter of a video, as its description names it: what a part can be picked by.
struct ToolChapter {
  std::string title;
  double start = 0;  // seconds
  double end = 0;
};

struct ToolFormatList {
  std::vector<ToolFormat> formats;  // in the tool's order: worst first
  std::string title;
  // The address names a list (the tool calls it a playlist): its entries, in order; `formats`
  // are then its first entry's, where the tool looked into them. False for a single video.
  bool isList = false;
  std::vector<ToolListEntry> entries;
  // A single video's chapters, in order; empty when it names none.
  std::vector<ToolChapter> chapters;
  // Why there is no list: the tool's own "ERROR:" line with its hint, or what kept it from
  // answering. Empty when the list came, and when the run was stopped.
  std::string failure;
  bool stopped = false;
};

// Reads the tool's -J document: the formats of a single video, or a list's entries (isList) with
// those of its first entry that has any. False (with `error`) when the text is no JSON object.
bool ParseToolFormats(const std::string& json, ToolFormatList& list, std::string& error);

// Whether an address names a list rather than one video (a playlist page, or a list= address
// without a v=): the tool is then asked to name its entries only.
bool LooksLikeToolList(const std::string& address);

// The same for an address followed as a list (a channel, a feed): the tool names its entries
// without looking into them (--flat-playlist), whatever the address looks like.
ToolFormatList ListToolEntries(const std::string& address,
                               const std::function<bool()>& stopRequested);

// Runs the downloader tool (the user-level copy, else one on PATH) with the settings' tool
// options and returns what it offers for `address`: its formats, or a list's entries.
// `stopRequested` is asked a few times a second; once it says yes the tool's process group is
// killed and the list comes back stopped. Blocks: call it off the GUI thread.
ToolFormatList ListToolFormats(const std::string& address,
                               const std::function<bool()>& stopRequested);

}  // namespace tw

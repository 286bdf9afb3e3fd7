#pragma once
// Fetching and placing the outside programs: the converter and its probe, the extractor and the
// downloader tool. Code fetched from the publisher's server runs only after its signature checks.

#include <ctime>
#include <string>

#include "jobs/job_table.h"

namespace tw {

// Makes sure the converter exists (g_strAppDir/ffmpeg/ffmpeg, or one found on PATH).
void EnsureConverter(JobParams* params);
// Path of the converter to run: g_strAppDir/ffmpeg/ffmpeg when present, else `ffmpeg` found on
// PATH, else the program-folder path (which will then fail to start).
std::string ConverterPath();

// Assembles the tool folder for one run; 0 when done, -1 when the folder cannot be created.
int PrepareToolFolder(JobParams* params);
// Reads a reply of at most 1,024 bytes holding no byte 0xFF.
bool ReadSmallReply(const std::string& url, std::string& reply);
// The same read telling its failures apart: 1 read (possibly empty); 0 the reply broke the
// limits above; -1 nothing could be read (no connection, or an HTTP error status).
int ReadSmallReplyStatus(const std::string& url, std::string& reply);
// Asks the server for the newest tool archive: its address and local time stamp.
bool QueryToolUpdate(const std::string& queryUrl, std::string& address, std::time_t& stamp);
// Removes a folder and everything in it; true when the folder itself was removed.
bool DeleteTree(const std::string& path);

}  // namespace tw

#pragma once
// Quality choice: turns an entry of the page's quality list into the one stream entry of a
// stream map that carries a matching itag, walking down a fixed chain of lower qualities
// (with the user's consent, or silently for "Best Available").
//
// The quality list itself belongs to the page; the steps move its selection to the quality they
// found through IDownloadPage and keep no copy of it.

#include <cstddef>
#include <string>

#include "net/download_page.h"
#include "platform/translate.h"

namespace tw {

inline constexpr int kQualityCount = 7;

// The two lists in the order the page shows them; an index into the page's list is an index
// into one of these, in English: the pages show them through Tx. Mode 1 ("Video") shows the video
// list, any other mode the audio list.
inline constexpr const char* kVideoQualityTexts[kQualityCount] = {
    TxMark("240p (400*240,22KHz - if available)"),
    TxMark("360p (640*360,44KHz - if available)"),
    TxMark("480p HQ (854*480,44KHz - if available)"),
    TxMark("720p HD (1280*720,44KHz - if available)"),
    TxMark("1080p Full HD (1920*1080,44KHz - if available)"),
    TxMark("3072p Super HD (4906*3072,44KHz - if available)"),
    TxMark("Best Available"),
};
inline constexpr const char* kAudioQualityTexts[kQualityCount] = {
    TxMark("22KHz MP3 (64kbps - if available)"),
    TxMark("44KHz MP3 (128kbps - if available)"),
    TxMark("44KHz AAC (96kbps - if available)"),
    TxMark("44KHz Vorbis/ogg (128kbps - if available)"),
    TxMark("44KHz AAC (128kbps - if available)"),
    TxMark("44KHz AAC (192kbps - if available)"),
    TxMark("44KHz Vorbis/ogg (192kpbs - if available)"),
};

enum class QualityMode { kAudio, kVideo };

// Runs the step `index` (0-6) of the mode's list on `mapText`. On a match the text becomes the
// one entry that holds the itag, the page's selection moves to the matching step's index, and
// the result is 1. Without a match a step asks `owner` (Yes/No) whether the next lower step
// may run; with `silent` (video only) it descends without asking. 0 when nothing was chosen,
// and for an index outside 0-6. `owner` may be null: boxes then go to the ownerless handler
// and no selection is moved.
int QualitySelector(QualityMode mode, int index, std::string& mapText, IDownloadPage* owner,
                    bool silent = false);

// Replaces `mapText` by the comma-separated item that contains `position`, without the closing
// double quote that ends a JSON string after its last item. Always 1.
int CutStreamEntry(std::string& mapText, size_t position);

}  // namespace tw

// Watch-page analysis of a large page: a 2 MiB page whose JSON map holds 60 stream entries,
// served from loopback. The whole analysis is measured next to its two transfers alone (the
// page read and the header query) and next to the page-only work between them, so the share of
// the analysis itself shows apart from the network.

#include <benchmark/benchmark.h>

#include <string>

#include "analysis/page_text.h"
#include "analysis/stream_choice.h"
#include "analysis/stream_map.h"
#include "analysis/unescape.h"
#include "analysis/watch_page.h"
#include "core/settings.h"
#include "net/web_grab.h"
#include "platform/text.h"
#include "support/fake_page.h"
#include "support/loopback_server.h"

namespace {

constexpr size_t kPageBytes = 2u << 20;
constexpr int kEntries = 60;
constexpr int kBestAvailable = 6;

// Itags that none of the quality steps looks for, not even as a prefix; the one the steps do
// accept (18) sits near the end of the map, so "Best Available" searches the whole map for
// every better quality first.
constexpr int kOtherItags[] = {17, 36, 13, 133, 134, 135, 136, 160, 242, 243, 244, 247, 248, 278};

std::string Filler(size_t bytes) {
  std::string out;
  out.reserve(bytes + 128);
  int n = 0;
  while (out.size() < bytes) {
    out += "<div class=\"rel\"><a href=\"/watch?v=item";
    out += std::to_string(n++);
    out += "\">A fictional related clip about harbours, tides and boats</a></div>\n";
  }
  return out;
}

std::string MakePage(const std::string& base) {
  std::string encodedBase = base;
  tw::ReplaceAll(encodedBase, ":", "%3A");
  tw::ReplaceAll(encodedBase, "/", "%2F");

  std::string map;
  for (int i = 0; i < kEntries; ++i) {
    int itag = i == kEntries - 3 ? 18 : kOtherItags[i % std::size(kOtherItags)];
    if (i > 0) map += ',';
    map += "quality=medium\\u0026type=video%2Fmp4%3B+codecs%3D%22avc1.42001E%22\\u0026itag=";
    map += std::to_string(itag);
    map += "\\u0026url=" + encodedBase + "%2Fmedia%2F" + std::to_string(itag);
    map += "%3Fid%3Dbench%26expire%3D1400000000%26ipbits%3D0%26sparams%3Did%252Cexpire";
    map += std::string(400, 'k');
    map += "\\u0026sig=" + std::string(80, 'A') + "." + std::string(40, 'B');
  }

  std::string page =
      "<html><head><meta name=\"title\" content=\"A Long Harbour Film &amp; More\"></head><body>\n";
  page += Filler(kPageBytes / 2);
  page += "<script>var cfg = {\"args\": {\"video_id\": \"benchvid01\", ";
  page += "\"url_encoded_fmt_stream_map\": \"" + map + "\"}};</script>\n";
  page += Filler(kPageBytes - page.size() - 16);
  page += "</body></html>\n";
  return page;
}

struct Site {
  tw::test::LoopbackServer server;
  std::string page;

  Site() {
    server.server().Get("/watch", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(page, "text/html; charset=utf-8");
    });
    server.server().Get(R"(/media/(\d+))", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Last-Modified", "Tue, 03 Mar 2015 10:00:00 GMT");
      res.set_content(std::string(4096, 'v'), "video/mp4");
    });
    server.Start();
    page = MakePage(server.Base());
  }
};

// Built on first use and left alive: the server thread outlives every benchmark.
Site& TheSite() {
  static Site* site = new Site;
  return *site;
}

void BM_WholeAnalysis(benchmark::State& state) {
  Site& site = TheSite();
  tw::g_appSettings.m_nType = 1;
  tw::CWebGrab grabber;
  for (auto _ : state) {
    tw::test::FakePage page;
    page.SetSelection(kBestAvailable);
    int32_t quality = kBestAvailable;
    std::string mediaUrl, extension, title;
    uint32_t length = 0;
    int result = tw::AnalyseWatchPage(site.server.Url("/watch?v=benchvid01"), quality, &page,
                                      grabber, mediaUrl, extension, title, length);
    if (result != 2) state.SkipWithError("the analysis failed");
    benchmark::DoNotOptimize(mediaUrl);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * site.page.size()));
}

// The two requests of an analysis alone: the page read and the header query of the address
// the analysis rebuilds (worked out once, outside the timing).
void BM_TransfersOnly(benchmark::State& state) {
  Site& site = TheSite();
  tw::g_appSettings.m_nType = 1;
  std::string mediaUrl;
  {
    tw::test::FakePage page;
    int32_t quality = kBestAvailable;
    tw::ChooseMediaUrl(tw::Utf8ToWide(site.page), quality, &page, mediaUrl);
  }
  tw::CWebGrab grabber;
  for (auto _ : state) {
    tw::test::FakePage page;
    std::string bytes, lastModified, type;
    uint32_t length = 0, status = 0;
    if (grabber.ReadPage(&page, site.server.Url("/watch?v=benchvid01"), bytes) == 0 ||
        grabber.QueryUrlInfo(&page, mediaUrl, lastModified, length, type, status) == 0) {
      state.SkipWithError("a transfer failed");
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * site.page.size()));
}

// Everything the analysis does between the two transfers, on bytes already read.
void BM_AnalysisWithoutTransfer(benchmark::State& state) {
  Site& site = TheSite();
  tw::g_appSettings.m_nType = 1;
  for (auto _ : state) {
    tw::test::FakePage page;
    page.SetSelection(kBestAvailable);
    int32_t quality = kBestAvailable;
    std::string text = tw::Utf8ToWide(site.page);
    std::string mediaUrl, title;
    if (tw::ChooseMediaUrl(text, quality, &page, mediaUrl) == 0 || quality != 1) {
      state.SkipWithError("no stream chosen");
    }
    benchmark::DoNotOptimize(tw::ExtractTitle(text, title));
    benchmark::DoNotOptimize(mediaUrl);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * site.page.size()));
}

// A hostile map entry made of many "url=" keys: the rebuild must stay linear in the entry's
// length, since a page of up to 64 MiB can hold one entry with millions of them.
void BM_RebuildManyUrlKeys(benchmark::State& state) {
  std::string entry;
  for (int64_t i = 0; i < state.range(0); ++i) entry += "url=p&";
  for (auto _ : state) benchmark::DoNotOptimize(tw::RebuildMediaUrl(entry));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * entry.size()));
}

BENCHMARK(BM_WholeAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransfersOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisWithoutTransfer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildManyUrlKeys)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 14)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The two pieces of the tool path that see every byte: the scan of the downloader tool's output
// (one pipe read of 4,095 bytes of rewritten progress lines, as yt-dlp prints them) and the
// signature check of a fetched archive, prehashed and legacy, at a converter-sized 64 MiB.

#include <benchmark/benchmark.h>

#include <string>

#include "publisher/signature.h"
#include "support/minisign_signer.h"
#include "support/temp_dir.h"
#include "tools/run/output.h"

namespace {

std::string ProgressChunk() {
  std::string chunk;
  int tenths = 0;
  while (chunk.size() < 4095) {
    char line[96];
    std::snprintf(line, sizeof(line),
                  "\r[download] %5.1f%% of   48.12MiB at    3.21MiB/s ETA 00:12",
                  (tenths++ % 1000) / 10.0);
    chunk += line;
  }
  chunk.resize(4095);
  return chunk;
}

void BM_ScanToolOutput(benchmark::State& state) {
  const std::string chunk = ProgressChunk();
  int64_t percents = 0;
  for (auto _ : state) {
    tw::ToolOutputSeen seen;
    tw::ScanToolOutput(chunk, seen, [&](int32_t p) { percents += p; });
    benchmark::DoNotOptimize(seen);
  }
  benchmark::DoNotOptimize(percents);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(chunk.size()));
}
BENCHMARK(BM_ScanToolOutput);

void BM_VerifyMinisign(benchmark::State& state) {
  const bool prehashed = state.range(0) != 0;
  tw::test::TempDir dir;
  tw::test::MinisignSigner signer;
  std::string content(64u << 20, '\0');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 2654435761u >> 24);
  tw::test::WriteFileBytes(dir / "archive", content);
  const std::string signature = signer.Sign(content, prehashed);
  for (auto _ : state) {
    bool ok = tw::VerifyMinisignText(dir / "archive", signature, signer.PublicKeyBase64());
    if (!ok) state.SkipWithError("signature did not verify");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(content.size()));
  state.SetLabel(prehashed ? "prehashed" : "legacy");
}
BENCHMARK(BM_VerifyMinisign)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

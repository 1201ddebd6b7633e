// tallyprint on a progress-report run of 100 students (two reports to a page, so 50 pages of
// reports and the blank sheet of the final form feed): the page layout of the stream alone,
// and the whole rendering to PDF bytes, font lookup included, as one run of the program does.
#include <benchmark/benchmark.h>

#include <string>

#include "tallyprint/page_layout.h"
#include "tallyprint/pdf_pages.h"
#include "tests/support/printer_streams.h"

namespace {

std::string progress_report_run() {
  tally::testing::PrinterStream stream(tally::testing::dot_matrix_settings());
  tally::testing::progress_reports(stream, 100);
  return stream.bytes();
}

void BM_LayOutProgressReports(benchmark::State& state) {
  const std::string stream = progress_report_run();
  const tally::Settings settings = tally::testing::dot_matrix_settings();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tally::print::lay_out_pages(stream, settings));
  }
}
BENCHMARK(BM_LayOutProgressReports)->Unit(benchmark::kMillisecond);

void BM_RenderProgressReportsToPdf(benchmark::State& state) {
  const std::string stream = progress_report_run();
  const tally::Settings settings = tally::testing::dot_matrix_settings();
  std::size_t pages = 0, bytes = 0;
  for (auto _ : state) {
    const auto laid_out = tally::print::lay_out_pages(stream, settings);
    const std::string pdf = tally::print::render_pdf(laid_out);
    pages = laid_out.size();
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RenderProgressReportsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

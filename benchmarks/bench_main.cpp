// Runs the benchmarks whose names contain one of the arguments, or all of them. Every counter that a benchmark sets is
// a figure, and the run ends with one "name value" line for each.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <span>

#include "platform/base/ordered.h"

namespace {

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  varnokast::OrderedMap<std::string, double> figures;
  bool failed = false;

  FigureReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      failed |= run.error_occurred;
      for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
    }
  }
};

}  // namespace

int main(int count, char** arguments) {
  benchmark::Initialize(&count, arguments);
  const std::string filter = count > 1 ? fmt::format("{}", fmt::join(std::span(arguments + 1, count - 1), "|")) : ".";
  FigureReporter reporter;
  if (benchmark::RunSpecifiedBenchmarks(&reporter, filter) == 0) return 1;
  fmt::print("\n");
  for (const auto& [name, value] : reporter.figures) fmt::print("{} {:.6g}\n", name, value);
  return reporter.failed ? 1 : 0;
}

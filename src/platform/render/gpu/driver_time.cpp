#include "platform/render/gpu/driver_time.h"

#include <ctime>

namespace varnokast::gpu {
namespace {

thread_local double spent = 0;
thread_local int depth = 0;

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

// Only the outermost one reads the clock, so that calls within calls count once.
InDriver::InDriver() : began(depth++ == 0 ? ThreadSeconds() : 0) {}

InDriver::~InDriver() {
  if (--depth == 0) spent += ThreadSeconds() - began;
}

double InDriver::Seconds() { return spent; }

}  // namespace varnokast::gpu

#pragma once

namespace varnokast::gpu {

/// While it lives, the thread's processor time counts as the driver's. A software rasteriser shades vertices, bins
/// triangles, copies pixels and presents on the thread that calls it, so a frame's own work is the thread's time less
/// this. Calls that only set state are left to the caller.
class InDriver {
 public:
  InDriver();
  ~InDriver();
  InDriver(const InDriver&) = delete;
  InDriver& operator=(const InDriver&) = delete;

  /// All that this thread has spent inside the driver's calls so far.
  static double Seconds();
  template <class Call>
  static auto Around(const Call& call) {
    const InDriver inDriver;
    return call();
  }

 private:
  double began;
};

}  // namespace varnokast::gpu

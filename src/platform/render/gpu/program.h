#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace varnokast::gpu {

/// A linked shader, and the inputs that it turned out to have.
class Program {
 public:
  static constexpr int kFirstPropertyAttribute = 8;
  static constexpr int kPropertyAttributes = 2;

  struct Uniform {
    std::string name;
    int location;
    unsigned type;
    /// What it was last given, so that a draw with the same value leaves it be.
    bool given = false;
    Mat4 value{0};
  };

  std::vector<Uniform> uniforms;
  /// The places of `uniforms` in the order of their names.
  std::vector<size_t> byName;
  /// The names of the values that each instance gives it; empty where it has none.
  std::array<std::string, kPropertyAttributes> instanceProperties;

  /// Builds content/shaders/NAME.glsl with each of the options defined. Throws a DataError that names the file. The
  /// context frees it.
  Program(const std::string& name, const std::vector<std::string>& options);
  void Use() const;

 private:
  void FindInputs();

  unsigned handle;
};

}  // namespace varnokast::gpu

#pragma once

namespace varnokast {

/// Fills the current runtime's view with 400 animated soldiers of two teams and 600 trees, each with its shadow.
void StageCrowd();

}  // namespace varnokast

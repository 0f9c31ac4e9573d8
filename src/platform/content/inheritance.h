#pragma once

#include "platform/base/node.h"

namespace varnokast {

/// Lays a definition over its base. Maps merge key by key, `children` merge by name, `key+` appends to the base's list,
/// null keeps the base's value and anything else replaces it.
Node Merge(const Node& base, const Node& over);

/// Replaces each `$name` that the definition declares under `parameters`, and drops the declarations.
Node ApplyParameters(const Node& definition);

Node Without(const Node& map, std::string_view key);

}  // namespace varnokast

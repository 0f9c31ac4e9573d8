#pragma once

// The rules that run in the services, called for the signed-in player or the battle server. Tasks throw a ServiceError.

#include "platform/online/client/authentication.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {

template <class Reply>
Task<Reply> CallCloudModule(std::string module, std::string function, Node arguments = CallArguments()) {
  co_return ReadReply<Reply>(co_await Authentication::Current().Call(paths::CloudModule(module, function), arguments));
}

template <class Reply>
Task<Reply> CallCloudScript(std::string name, Node arguments = CallArguments()) {
  co_return ReadReply<Reply>(co_await Authentication::Current().Call(paths::CloudScript(name), arguments));
}

}  // namespace varnokast

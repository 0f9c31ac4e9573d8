/*
 * Sends calls to the hosted services as JSON over HTTP POST and turns each kind of failure into a
 * ServiceError. Address finds the services through `locate` and caches the result, and Call drops
 * that cache when nobody answers. Initialize is a call too, with `state` tracking its outcome.
 */
#include "platform/online/client/hosted_services.h"

#include "platform/online/protocol/messages.h"
#include "platform/online/protocol/paths.h"
#include "platform/online/web/web.h"

namespace varnokast {

// Status 200, because the services did answer; only the content was unusable.
void FailMalformedReply() { throw ServiceError(200, 200, "MalformedReply", "the services' reply cannot be read"); }

const std::string& HostedServices::Address() {
  try {
    // A `locate` that throws is logged and leaves the address empty, so the next use asks again.
    if (address.empty() && locate) address = locate();
  } catch (const std::exception& error) {
    LogWarning("{}", error.what());
  }
  while (address.ends_with('/')) address.pop_back();
  return address;
}

Task<> HostedServices::Initialize(std::string environment) {
  if (state == State::Initialized) co_return;
  state = State::Initializing;
  try {
    co_await Call(paths::kEnvironment, CallArguments({Named("name", environment)}));
  } catch (const ServiceError&) {
    // Overlapping calls share `state`: if another has succeeded meanwhile, this failure must not
    // undo it.
    if (state == State::Initializing) state = State::Uninitialized;
    throw;
  }
  state = State::Initialized;
}

Task<Node> HostedServices::Call(std::string path, Node arguments, std::string bearer) {
  const HttpResponse response = co_await Web::Current().Send({.method = HttpMethod::Post,
                                                              .url = Address() + path,
                                                              .bearer = std::move(bearer),
                                                              .contentType = "application/json",
                                                              .body = WriteJson(arguments)});
  if (response.status == ServiceError::kNoAnswer) {
    // Makes the next call locate the services again, in case they have moved.
    address.clear();
    throw ServiceError(response.status, response.status, "NoInternetConnection", "the services do not answer");
  }
  if (!response.Succeeded()) {
    // A proxy's error page is no record of ours.
    const FailureReply failure = FromJson<FailureReply>(response.body)
                                     .value_or(FailureReply{response.status, "ServiceUnavailable",
                                                            fmt::format("the services answer {}", response.status)});
    // The status is that of the HTTP response, even when the body names another; the remaining
    // fields come from the body if it can be read.
    throw ServiceError(response.status, failure.code, failure.reason, failure.message);
  }
  try {
    co_return ParseJson(response.body);
  } catch (const DataError&) {
    FailMalformedReply();
  }
}

}  // namespace varnokast

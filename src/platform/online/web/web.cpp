/*
 * Turns the transport's callback into an answer that a task can await. The transport is polled in
 * the NetworkIn phase, which is where that answer arrives.
 */
#include "platform/online/web/web.h"

namespace varnokast {

Web::Web() { Runtime::Current().On(Phase::NetworkIn, {this, &Web::Poll}); }

Task<HttpResponse> Web::Send(HttpRequest request) {
  const Promise<HttpResponse> answer;
  if (transport) {
    transport->Send(std::move(request), [answer](HttpResponse response) { answer.Resolve(std::move(response)); });
  } else {
    answer.Resolve();
  }
  // With no transport the answer is resolved already, so this wait alone puts the end off to a
  // later frame.
  co_await NextFrame();
  co_return co_await answer.GetTask();
}

void Web::Poll() {
  if (transport) transport->Poll();
}

}  // namespace varnokast

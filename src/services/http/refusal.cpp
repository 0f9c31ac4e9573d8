/*
 * Turns a refusal into its HTTP answer, with the failure as JSON.
 */
#include "services/http/refusal.h"

#include "platform/base/codec.h"
#include "platform/online/protocol/messages.h"

namespace varnokast {

HttpResponse Refusal::Response() const { return {status, ToJson(FailureReply{code, reason, what()})}; }

}  // namespace varnokast

#include "game/account/notices/send_messages_to_discord.h"

#include "platform/online/client/authentication.h"
#include "platform/online/web/web.h"

namespace varnokast {
namespace {

bool IsLetterOrDigit(unsigned char byte) { return byte < 0x80 && std::isalnum(byte); }

/// The name without its digits, and unable to mention, link or format: marks that do so are dropped or escaped.
std::string NameForNotice(std::string_view name) {
  std::string shown;
  for (const unsigned char byte : name.substr(0, name.find('#'))) {
    if (byte == '_' || byte == '-' || byte == '.') {
      shown += '\\';
    } else if (byte < 0x80 && !IsLetterOrDigit(byte)) {
      continue;
    }
    shown += static_cast<char>(byte);
  }
  return shown;
}

/// Without a webhook nothing is posted. The answer, whatever it is, is not read.
Task<> PostNotice(std::string text) {
  const std::string& webhook = Setting("discordWebHookBattle1vs1Search");
  if (webhook.empty()) co_return;
  std::string form = "content=";
  for (const unsigned char byte : text) {
    form += IsLetterOrDigit(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  co_await Web::Current().Send({.method = HttpMethod::Post,
                                .url = webhook,
                                .contentType = "application/x-www-form-urlencoded",
                                .body = std::move(form)});
}

}  // namespace

Sequence SendMessagesToDiscord::SendBotMessageBattle1vs1Result(std::string winner, std::string loser) {
  co_await PostNotice(fmt::format("**{}** destruyo el imperio de {}.", NameForNotice(winner), NameForNotice(loser)));
}

Sequence SendMessagesToDiscord::CouAnnounceSearch(std::string afterName) {
  const std::string& name = Authentication::Current().PlayerName();
  if (!name.empty()) co_await PostNotice(fmt::format("**{}{}", NameForNotice(name), afterName));
}

}  // namespace varnokast

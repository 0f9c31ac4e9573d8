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

void PostNotice(std::string_view text) {
  const std::string& webhook = Setting("discordWebHookBattle1vs1Search");
  if (webhook.empty()) return;
  std::string form = "content=";
  for (const unsigned char byte : text) {
    form += IsLetterOrDigit(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  Web::Current().Send({.method = HttpMethod::Post,
                       .url = webhook,
                       .contentType = "application/x-www-form-urlencoded",
                       .body = std::move(form)});
}

}  // namespace

void SendMessagesToDiscord::SendMessageToDiscordBattle1vs1Result(const std::string& winner, const std::string& loser) {
  PostNotice(fmt::format("**{}** destruyo el imperio de {}.", NameForNotice(winner), NameForNotice(loser)));
}

void SendMessagesToDiscord::AnnounceSearch(std::string_view afterName) {
  const std::string& name = Authentication::Current().PlayerName();
  if (!name.empty()) PostNotice(fmt::format("**{}{}", NameForNotice(name), afterName));
}

}  // namespace varnokast

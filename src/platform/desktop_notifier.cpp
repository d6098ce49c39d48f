// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace zelvarin {
namespace {

// A service that takes longer than this to answer is as good as none: the
// sync's exit is not held up for it.
constexpr int kNotifyMilliseconds = 5000;

}  // namespace

std::string savedSummary(std::size_t count) {
  return "ZelVarin: " + std::to_string(count) + (count == 1 ? " broadcast saved" : " broadcasts saved");
}

std::string savedBody(const std::vector<std::string>& saved) {
  std::string body;
  for (const std::string& line : saved) {
    if (!body.empty()) body += '\n';
    // One pass over the original characters, so the "&" that begins a replacement is not replaced
    // again. Bytes of UTF-8 letters beyond ASCII match none of the three and pass unchanged.
    for (const char c : line) {
      if (c == '&')
        body += "&amp;";
      else if (c == '<')
        body += "&lt;";
      else if (c == '>')
        body += "&gt;";
      else
        body += c;
    }
  }
  return body;
}

bool notifySaved(const std::vector<std::string>& saved) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusInterface notifications(QStringLiteral("org.freedesktop.Notifications"),
                               QStringLiteral("/org/freedesktop/Notifications"),
                               QStringLiteral("org.freedesktop.Notifications"), bus);
  if (!notifications.isValid()) return false;
  // Has to be set before the call, which waits for the answer: without it Qt's own, longer default
  // would apply.
  notifications.setTimeout(kNotifyMilliseconds);
  // 0U replaces no earlier notification, and -1 leaves to the service how long this one stays up.
  const QDBusReply<uint> reply =
      notifications.call(QStringLiteral("Notify"), QStringLiteral("ZelVarin"), 0U, QStringLiteral("zelvarin"),
                         QString::fromStdString(savedSummary(saved.size())), QString::fromStdString(savedBody(saved)),
                         QStringList(), QVariantMap(), -1);
  // The id in the reply is not kept; an error or a timeout makes the reply invalid and so gives
  // false.
  return reply.isValid();
}

}  // namespace zelvarin

// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in notification service for the tests: it takes the name
// org.freedesktop.Notifications on the session bus, appends each
// notification's summary and body to the file named by its argument, and
// prints "ready" once it can be reached.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

class Notifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
 public:
  explicit Notifications(QString file) : file_(std::move(file)) {}

 public slots:
  uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body, const QStringList&,
              const QVariantMap&, int) {
    QFile out(file_);
    if (out.open(QIODevice::Append))
      out.write((app + u'\n' + summary + u'\n' + body + QStringLiteral("\n--\n")).toUtf8());
    return ++count_;
  }

 private:
  QString file_;
  uint count_ = 0;
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  Notifications service(QString::fromLocal8Bit(argv[1]));
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService(QStringLiteral("org.freedesktop.Notifications")))
    return 1;
  std::puts("ready");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

#include "notification_stand_in.moc"

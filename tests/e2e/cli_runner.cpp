#include "e2e/cli_runner.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "app/hosts.h"

namespace zelvarin::test {
namespace {

std::vector<std::string> linesOf(const QByteArray& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

HostOverrides allHostsAt(const std::string& hostPort) {
  HostOverrides hosts;
  for (const HostKeyInfo& info : hostKeyTable()) hosts[std::string(info.name)] = hostPort;
  return hosts;
}

void writeCliSettings(const testing::TempFolder& home, const std::string& downloadFolder, const HostOverrides& hosts) {
  std::string ini = "[ZELVARIN]\nhozon=" + downloadFolder + "\n[HOSTS]\n";
  for (const auto& [key, host] : hosts) ini += key + "=" + host + "\n";
  home.write("config/zelvarin.ini", ini);
}

CliRun runCli(const testing::TempFolder& home, const QStringList& args) {
  QProcess cli;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), QString::fromStdString(home.str()));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home.str() + "/config"));
  cli.setProcessEnvironment(env);
  cli.start(QStringLiteral(ZELVARIN_CLI_PATH), args);
  const bool ended = cli.waitForFinished(60000);
  EXPECT_TRUE(ended) << "zelvarin-cli did not end within a minute";
  if (!ended) {
    cli.kill();
    cli.waitForFinished();
  }
  const QByteArray err = cli.readAllStandardError();
  const bool normal = ended && cli.exitStatus() == QProcess::NormalExit;
  return CliRun{normal ? cli.exitCode() : -1, linesOf(cli.readAllStandardOutput()), linesOf(err), err.toStdString()};
}

}  // namespace zelvarin::test

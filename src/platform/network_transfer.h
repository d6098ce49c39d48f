// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "app/services.h"

class QNetworkAccessManager;

namespace zelvarin {

// Downloads over HTTP(S) straight into a file, chunk by chunk as the data
// arrives, so a broadcast never sits whole in memory. download() waits in
// a nested event loop: the window keeps handling input meanwhile.
class NetworkTransfer final : public Transfer {
 public:
  explicit NetworkTransfer(QNetworkAccessManager& manager);
  ~NetworkTransfer() override;
  NetworkTransfer(const NetworkTransfer&) = delete;
  NetworkTransfer& operator=(const NetworkTransfer&) = delete;

  TransferOutcome download(const TransferRequest& request) override;
  void cancel() override;

 private:
  class Job;

  QNetworkAccessManager& manager_;
  bool cancelled_ = false;
  std::vector<Job*> running_;  // the downloads waiting in download()
};

}  // namespace zelvarin

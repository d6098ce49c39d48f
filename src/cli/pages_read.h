// SPDX-License-Identifier: GPL-3.0-or-later
// The pages a command asked for, watched on their way to the listers.
#pragma once

#include <string>
#include <vector>

#include "app/services.h"

namespace zelvarin {

// A page source that hands every call on to `inner` and notes how the
// fetches ended: whether any page came, and the first failure's text.
class PagesRead final : public PageSource {
 public:
  explicit PagesRead(PageSource& inner) : inner_(inner) {}

  Result<Page> fetch(const std::string& url) override;
  void prefetch(const std::vector<std::string>& urls) override { inner_.prefetch(urls); }
  void discardPrefetched() override { inner_.discardPrefetched(); }
  void stopClocks() override { inner_.stopClocks(); }
  void restartClocks() override { inner_.restartClocks(); }
  void cancelAll() override { inner_.cancelAll(); }
  bool cancelled() const override { return inner_.cancelled(); }

  // True when pages were asked for, none came and one failed (not one
  // cancelled): the station could not be read at all.
  bool noneRead() const { return !anyRead_ && anyFailed_; }
  const std::string& firstError() const { return firstError_; }

 private:
  PageSource& inner_;
  bool anyRead_ = false;
  bool anyFailed_ = false;
  std::string firstError_;
};

}  // namespace zelvarin

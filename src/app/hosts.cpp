#include "app/hosts.h"

#include "app/text.h"

namespace zelvarin {

const std::array<HostKeyInfo, kHostKeyCount>& hostKeyTable() {
  static constexpr std::array<HostKeyInfo, kHostKeyCount> table{{
      {HostKey::CriSite, "cri-site", "esperanto.cri.cn"},
      {HostKey::CriHome, "cri-home", "esperanto.cri.cn"},
      {HostKey::CriRtsp, "cri-rtsp", "cri-rtsp.invalid"},
      {HostKey::CriRtspOld, "cri-rtsp-old", "cri-rtsp-old.invalid"},
      {HostKey::CriMms, "cri-mms", "cri-mms.invalid"},
      {HostKey::CriMmsAlt, "cri-mms-alt", "cri-mms-alt.invalid"},
      {HostKey::PolaSite, "pola-site", "www2.polskieradio.pl"},
      {HostKey::FeedHub, "feed-hub", "feeds.feedburner.com"},
      {HostKey::FeedProxy, "feed-proxy", "feedproxy.google.com"},
      {HostKey::RetradioBlog, "retradio-blog", "retradio.posterous.com"},
      {HostKey::RetradioHome, "retradio-home", "retradio-home.invalid"},
      {HostKey::PerantoBlog, "peranto-blog", "peranto.posterous.com"},
      {HostKey::VejBlog, "vej-blog", "vej-blog.invalid"},
      {HostKey::BlogService, "blog-service", "posterous.com"},
      {HostKey::BlogFiles, "blog-files", "files.posterous.com"},
      {HostKey::BlogFiles1, "blog-files-1", "getfile1.posterous.com"},
      {HostKey::ZzzBlog, "3zzz-blog", "www.melburno.org.au"},
      {HostKey::ZzzSite, "3zzz-site", "www.3zzz.com.au"},
      {HostKey::BoanovaSite, "boanova-site", "radioboanova.com.br"},
      {HostKey::BoanovaWww, "boanova-www", "www.radioboanova.com.br"},
      {HostKey::VatikanaSite, "vatikana-site", "www.radio-vatikana-esperanto.org"},
      {HostKey::VatikanaArchive, "vatikana-archive", "www.oecumene.radiovaticana.org"},
      {HostKey::VatikanaMirrorUs, "vatikana-mirror-us", "www.vaticanradio-us.org"},
      {HostKey::KuboSite, "kubo-site", "www.radiohc.cu"},
      {HostKey::AmerikoSite, "ameriko-site", "www.ameriko.org"},
      {HostKey::VerdaSite, "verda-site", "radioverda.com"},
      {HostKey::VentoHome, "vento-home", "www.podkasto.net"},
      {HostKey::EsperantoFeed, "esperanto-feed", "esperanto-feed.invalid"},
      {HostKey::PanamaSite, "panama-site", "panama-site.invalid"},
      {HostKey::CxerizoSite, "cxerizo-site", "cxerizo-site.invalid"},
      {HostKey::GuideSite, "guide-site", "guide-site.invalid"},
      {HostKey::ProgramHome, "program-home", "program-home.invalid"},
  }};
  return table;
}

std::optional<HostKey> hostKeyByName(std::string_view name) {
  for (const auto& info : hostKeyTable())
    if (equalsIgnoringCase(info.name, name)) return info.key;
  return std::nullopt;
}

void Hosts::set(HostKey key, std::string host) {
  if (host.empty())
    overrides_.erase(key);
  else
    overrides_[key] = std::move(host);
}

std::string Hosts::host(HostKey key) const {
  if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
  return std::string(hostKeyTable()[static_cast<std::size_t>(key)].defaultHost);
}

std::string Hosts::url(std::string_view scheme, HostKey key, std::string_view path) const {
  std::string out(scheme);
  out += "://";
  out += host(key);
  out += path;
  return out;
}

}  // namespace zelvarin

# `cpack -G DEB` in the build folder makes the Debian package: Depends come
# from the shared libraries the programs link (dpkg-shlibdeps), Recommends
# name the fonts that stand in for the windows' fonts.
set(CPACK_PACKAGE_NAME zelvarin)
set(CPACK_PACKAGE_VENDOR "ZelVarin developers")
set(CPACK_PACKAGE_CONTACT "ZelVarin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "ZelVarin reads the pages and podcast feeds of thirteen Esperanto-language\n\
broadcasters, lists their past broadcasts by date, plays them through the\n\
desktop or downloads them, and manages the saved MP3 files. zelvarin-cli\n\
lists and downloads from a terminal.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ZelVarin)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZelVarin developers")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-ipafont-gothic, fonts-urw-base35")
include(CPack)

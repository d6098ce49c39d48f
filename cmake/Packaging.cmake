# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` in the build folder makes the Debian package: Depends come
# from the shared libraries the programs link (dpkg-shlibdeps), and xdg-utils,
# whose xdg-open plays and opens everything; Recommends name the fonts that
# stand in for the windows' fonts.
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
set(CPACK_DEBIAN_PACKAGE_DEPENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-ipafont-gothic, fonts-urw-base35")
include(CPack)

# A stripped install (the package's, or `cmake --install --strip`) also drops
# the sections a program never reads at run time: the compilers' notes in
# .comment and .note, as Debian's own packages do.
foreach(program zelvarin zelvarin-cli)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the NEWS reader alone: cmake -DNEWS=FILE -DOUT=FILE -P news_changelog.cmake
# Prints the newest release's version and date on success.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/NewsChangelog.cmake)
zelvarin_changelog_from_news(${NEWS} ${OUT} zelvarin "Tester <tester@example.invalid>")
message(STATUS "newest ${ZELVARIN_NEWS_VERSION} ${ZELVARIN_NEWS_DATE}")

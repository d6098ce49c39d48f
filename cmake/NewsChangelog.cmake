# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the project's NEWS file and writes it again as a Debian changelog.
#
# NEWS holds the releases, newest first. Each starts with the line
#   ZelVarin VERSION (YYYY-MM-DD)
# followed by its items: a line starting with "* ", continued on lines
# indented by two blanks; blank lines may stand between items and releases.

# The date in the form of a Debian changelog's trailer (RFC 5322), at noon UTC.
function(_zelvarin_changelog_date year month day out)
  # Leading zeros off, so that no figure reads as anything but decimal.
  string(REGEX REPLACE "^0" "" month "${month}")
  string(REGEX REPLACE "^0" "" day "${day}")
  # Sakamoto's rule for the day of the week, 0 = Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  if(day LESS 10)
    set(day "0${day}")
  endif()
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# zelvarin_changelog_from_news(NEWS OUT PACKAGE MAINTAINER): writes OUT and
# sets ZELVARIN_NEWS_VERSION and ZELVARIN_NEWS_DATE (YYYY-MM-DD) to the
# newest release's. A NEWS file out of this form stops the configure.
function(zelvarin_changelog_from_news news out package maintainer)
  file(READ "${news}" text)
  string(REGEX REPLACE "^\n+" "" text "${text}")
  # The last line may lack its line break.
  if(NOT text STREQUAL "" AND NOT text MATCHES "\n$")
    string(APPEND text "\n")
  endif()
  set(heading "^ZelVarin ([0-9]+(\\.[0-9]+)*) \\(([0-9][0-9][0-9][0-9])-([01][0-9])-([0-3][0-9])\\)\n")
  set(item_lines "^(\\* [^\n]+|  [^\n]+|)(\n(\\* [^\n]+|  [^\n]+|))*$")
  set(changelog "")
  set(newest_version "")
  while(NOT text STREQUAL "")
    if(NOT text MATCHES "${heading}")
      string(REGEX MATCH "^[^\n]*" line "${text}")
      message(FATAL_ERROR "${news}: \"${line}\" is no release heading (ZelVarin VERSION (YYYY-MM-DD))")
    endif()
    set(version ${CMAKE_MATCH_1})
    set(date "${CMAKE_MATCH_3}-${CMAKE_MATCH_4}-${CMAKE_MATCH_5}")
    _zelvarin_changelog_date(${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} trailer_date)
    string(LENGTH "${CMAKE_MATCH_0}" heading_length)
    string(SUBSTRING "${text}" ${heading_length} -1 text)
    string(FIND "${text}" "\nZelVarin " next)
    if(next EQUAL -1)
      set(items "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${next} items)
      math(EXPR next "${next} + 1")
      string(SUBSTRING "${text}" ${next} -1 text)
    endif()
    string(REGEX REPLACE "^\n+" "" items "${items}")
    string(REGEX REPLACE "\n+$" "" items "${items}")
    if(NOT items MATCHES "^\\* ")
      message(FATAL_ERROR "${news}: release ${version} has no items (lines \"* ...\") after its heading")
    endif()
    if(NOT items MATCHES "${item_lines}")
      string(REGEX MATCH "(^|\n)([^* \n]|\\*[^ ]| [^ ])[^\n]*" line "${items}")
      string(STRIP "${line}" line)
      message(FATAL_ERROR "${news}: \"${line}\" in release ${version} is neither an item (\"* ...\") "
        "nor its continuation (indented by two blanks)")
    endif()
    if(newest_version STREQUAL "")
      set(newest_version ${version})
      set(newest_date ${date})
    else()
      string(APPEND changelog "\n")
    endif()
    # Two more blanks in front of every line that is not empty.
    string(REGEX REPLACE "\n([^\n])" "\n  \\1" items "${items}")
    string(APPEND changelog "${package} (${version}) unstable; urgency=medium\n\n  ${items}\n\n"
      " -- ${maintainer}  ${trailer_date}\n")
  endwhile()
  if(newest_version STREQUAL "")
    message(FATAL_ERROR "${news}: no release")
  endif()
  # Written only when it changed, so that a configure rebuilds nothing.
  file(WRITE "${out}.new" "${changelog}")
  file(COPY_FILE "${out}.new" "${out}" ONLY_IF_DIFFERENT)
  file(REMOVE "${out}.new")
  set(ZELVARIN_NEWS_VERSION ${newest_version} PARENT_SCOPE)
  set(ZELVARIN_NEWS_DATE ${newest_date} PARENT_SCOPE)
endfunction()

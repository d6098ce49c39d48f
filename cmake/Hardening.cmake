# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian gives its own packages, for every build here, so that
# the tests run the programs as the package ships them: position-independent
# executables, a stack protector, and a relocation table made read-only once
# every symbol is bound at start. The fortified calls of glibc
# (_FORTIFY_SOURCE) need the optimiser, so they come with the optimised
# build types only, and not with the sanitizers, which check those calls
# themselves.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)
if(NOT ZELVARIN_SANITIZE)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

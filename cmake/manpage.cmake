# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Run by `cmake --install`: writes the manual page for the prefix being
# installed to, so that it names the installed paths, and installs it (into
# the install manifest, as every other file). Set before it:
#   OSTREL_MAN_IN, OSTREL_MAN_OUT   the template and the page written from it
#   OSTREL_DIRS                     NAME=DIR pairs (MAN, BIN, LIBEXEC, DATA,
#                                   DOC), each relative to the prefix or
#                                   absolute, as GNUInstallDirs gives them
set(prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH prefix NORMALIZE)
foreach(pair IN LISTS OSTREL_DIRS)
    string(REGEX REPLACE "=.*" "" name "${pair}")
    string(REGEX REPLACE "^[^=]*=" "" dir "${pair}")
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${prefix}" NORMALIZE)
    string(REGEX REPLACE "(.)/$" "\\1" dir "${dir}")
    set(dir_${name} "${dir}")
    # As text for roff: never hyphenated; a backslash and a double quote
    # escaped, a dash as a plain one (not a hyphen), a space that neither
    # ends a macro argument nor breaks the line. A long folder may break
    # after a slash, so that its paths still fit 80 columns; a short one
    # (/usr/share) stays whole.
    string(LENGTH "${dir}" length)
    string(REPLACE "\\" "\\e" dir "${dir}")
    string(REPLACE "\"" "\\(dq" dir "${dir}")
    string(REPLACE "-" "\\-" dir "${dir}")
    string(REPLACE " " "\\~" dir "${dir}")
    if(length GREATER 24)
        string(REPLACE "/" "/\\:" dir "${dir}")
    endif()
    set(roff_${name} "\\%${dir}")
endforeach()
set(OSTREL_LAUNCHER "${roff_BIN}/ostrel")
set(OSTREL_PROGRAM "${roff_LIBEXEC}/ostrel/ostrel")
set(OSTREL_DATA "${roff_DATA}/ostrel")
set(OSTREL_APPLICATIONS "${roff_DATA}/applications")
set(OSTREL_DOC "${roff_DOC}")
configure_file("${OSTREL_MAN_IN}" "${OSTREL_MAN_OUT}" @ONLY)
file(INSTALL DESTINATION "${dir_MAN}/man1" TYPE FILE FILES "${OSTREL_MAN_OUT}")

# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Removes what the last `cmake --install` listed in its manifest, then the
# program's own folders that it leaves empty. Shared folders (bin,
# share/applications, …) stay, even when empty.
#   cmake -DBUILD_DIR=… -DOWN_DIRS="share/ostrel;libexec/ostrel" -P uninstall.cmake
set(manifest "${BUILD_DIR}/install_manifest.txt")
if(NOT EXISTS "${manifest}")
    message(FATAL_ERROR "Nothing to uninstall: ${manifest} is missing.")
endif()
file(STRINGS "${manifest}" files)
foreach(f IN LISTS files)
    if(EXISTS "${f}" OR IS_SYMLINK "${f}")
        file(REMOVE "${f}")
    endif()
endforeach()

file(READ "${BUILD_DIR}/install_prefix.txt" prefix)
foreach(own IN LISTS OWN_DIRS)
    set(top "${own}")
    cmake_path(ABSOLUTE_PATH top BASE_DIRECTORY "${prefix}" NORMALIZE)
    if(NOT IS_DIRECTORY "${top}")
        continue()
    endif()
    # Deepest first, so that a folder is empty by the time it is reached.
    file(GLOB_RECURSE dirs LIST_DIRECTORIES true "${top}/*")
    list(FILTER dirs EXCLUDE REGEX "^$")
    list(SORT dirs ORDER DESCENDING)
    foreach(d IN LISTS dirs ITEMS "${top}")
        if(IS_DIRECTORY "${d}")
            file(GLOB left "${d}/*" "${d}/.*")
            if(NOT left)
                file(REMOVE_RECURSE "${d}")
            endif()
        endif()
    endforeach()
endforeach()

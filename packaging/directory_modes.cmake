# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run last in an installation: CMake makes the folders a file is installed into with the
# installing user's umask (077 leaves them 0700, and the program's files unreadable to others).
# Each folder from the prefix down that holds only what this installation put there gets 0755;
# a folder holding anything else is the user's and is left as it is.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
# The manifest names the files without DESTDIR (CPack's staging folder).
set(installed "")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND installed "$ENV{DESTDIR}${file}")
endforeach()
set(folders "")
foreach(file IN LISTS installed)
    get_filename_component(folder "${file}" DIRECTORY)
    cmake_path(IS_PREFIX root "${folder}" NORMALIZE below_root)
    while(below_root)
        list(APPEND folders "${folder}")
        if(folder STREQUAL root)
            break()
        endif()
        get_filename_component(folder "${folder}" DIRECTORY)
        cmake_path(IS_PREFIX root "${folder}" NORMALIZE below_root)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
# Deepest first, so a folder's subfolders are judged before it.
list(SORT folders ORDER DESCENDING)
set(ours ${installed})
foreach(folder IN LISTS folders)
    file(GLOB entries LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    list(REMOVE_ITEM entries "${folder}/." "${folder}/..")
    set(foreign ${entries})
    if(ours)
        list(REMOVE_ITEM foreign ${ours})
    endif()
    if(NOT foreign)
        list(APPEND ours "${folder}")
        file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
             GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()

# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# attenuator_install_manual_page(PAGE [NAME NAME.SECTION] [LANGUAGE ll] [DEPENDS target...])
# Installs the manual page PAGE (a source or a generated file) under the name NAME.SECTION (by
# default PAGE's own) compressed as Debian wants it (gzip -9, no name or time stamp, so the bytes
# repeat), under share/man/manSECTION, or share/man/ll/manSECTION for a LANGUAGE, in the
# directory's default component.
function(attenuator_install_manual_page page)
    cmake_parse_arguments(PAGE "" "NAME;LANGUAGE" "DEPENDS" ${ARGN})
    get_filename_component(name ${page} NAME)
    if(PAGE_NAME)
        set(name ${PAGE_NAME})
    endif()
    string(REGEX MATCH "[1-9]$" section ${name})
    set(folder man${section})
    if(PAGE_LANGUAGE)
        set(folder ${PAGE_LANGUAGE}/man${section})
    endif()
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${folder}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${CMAKE_COMMAND} -E make_directory man/${folder}
                       COMMAND gzip -9 --no-name --stdout ${page} > ${compressed}
                       DEPENDS ${page} ${PAGE_DEPENDS}
                       COMMENT "Compressing the manual page ${folder}/${name}")
    string(REPLACE "/" "-" target ${folder}-${name})
    add_custom_target(${target}-compressed ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
endfunction()

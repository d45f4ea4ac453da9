# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# attenuator_install_manual_page(PAGE [DEPENDS target...])
# Installs the manual page PAGE (NAME.SECTION, a source or a generated file) compressed as Debian
# wants it (gzip -9, no name or time stamp, so the bytes repeat), under share/man/manSECTION, in
# the directory's default component.
function(attenuator_install_manual_page page)
    cmake_parse_arguments(PAGE "" "" "DEPENDS" ${ARGN})
    get_filename_component(name ${page} NAME)
    string(REGEX MATCH "[1-9]$" section ${name})
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND gzip -9 --no-name --stdout ${page} > ${compressed}
                       DEPENDS ${page} ${PAGE_DEPENDS}
                       COMMENT "Compressing the manual page ${name}")
    add_custom_target(${name}-compressed ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the help pictures at pixel ratios 1 and 2 into FOLDER (the README's copy of the main
# window into README_PICTURE, if given), then gives each picture a palette where that keeps it
# sharp (pngquant; without it the pictures stay as taken).
#   cmake -DTOOL=<help_pictures> -DFOLDER=<folder> [-DREADME_PICTURE=<file>] -P help_pictures.cmake
# On the tests' offscreen screen, which every window fits at both ratios.
get_filename_component(screen ${CMAKE_CURRENT_LIST_DIR}/../tests/support/offscreen_screen.json
                       ABSOLUTE)
file(GLOB old_pictures ${FOLDER}/*.png)
if(old_pictures)
    file(REMOVE ${old_pictures})
endif()
foreach(ratio 1 2)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen:configfile=${screen}
                QT_SCALE_FACTOR=${ratio}
                ${TOOL} ${FOLDER} ${README_PICTURE}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "help_pictures failed at pixel ratio ${ratio}: ${result}")
    endif()
endforeach()

find_program(PNGQUANT pngquant)
if(NOT PNGQUANT)
    message(WARNING "pngquant not found: the help pictures keep their full colours")
    return()
endif()
file(GLOB pictures ${FOLDER}/*.png)
# 98: the palette would be larger, 99: it would blur the picture; both leave it as taken.
execute_process(
    COMMAND ${PNGQUANT} --quality=90-100 --speed=1 --strip --force --skip-if-larger --ext .png
            ${pictures} ${README_PICTURE}
    RESULT_VARIABLE result)
if(NOT result MATCHES "^(0|98|99)$")
    message(FATAL_ERROR "pngquant failed: ${result}")
endif()

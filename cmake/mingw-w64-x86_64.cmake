# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64), the posix
# thread variant so that std::thread exists. Programs are linked statically, so they run
# without the compiler's DLLs beside them; wine64 runs them here (tests, CMake's checks).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# The Windows libraries given by CMAKE_PREFIX_PATH (the Windows Qt) are found where they lie.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# No interprocedural register allocation: with it GCC keeps values in call-clobbered registers
# across a call to a template instance (a COMDAT) that the linker may take from another object
# file, compiled apart, which clobbers them; seen as a crash in Qt's random generator, whose
# std::mt19937 instance came from a test's code.
set(CMAKE_C_FLAGS_INIT -fno-ipa-ra)
set(CMAKE_CXX_FLAGS_INIT -fno-ipa-ra)
find_program(ATTENUATOR_WINE wine64 wine)
if(ATTENUATOR_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ATTENUATOR_WINE})
endif()

# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, in Russian: attenuator.exe, attenuator-cli.exe and the help document
# into Program Files (for all users, with administrator rights) or into the user's own
# programs folder, a Start-menu entry, an uninstaller registered with the programs list.
# /S installs silently (for all users when allowed); /AllUsers or /CurrentUser choose.
# scripts/windows.sh runs makensis with:
#   VERSION   the program's version
#   PROGRAMS  the folder of attenuator.exe and attenuator-cli.exe
#   SOURCES   the project folder (help/, LICENSES/)
#   LISTS     the folder of files.nsh and unfiles.nsh: the help's files, put and removed one
#             by one, so that the uninstaller removes only what the installer put
#   OUTFILE   the installer to write
# A 64-bit installer for the 64-bit program: it runs where the program runs (and under wine64).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define TITLE "Математическая модель оптического аттенюатора"
!define APP_ID "ru.attenuatormodel.Attenuator"
!define PUBLISHER "The attenuator model developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"

Name "${TITLE}"
OutFile "${OUTFILE}"
BrandingText "${TITLE} ${VERSION}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Attenuator"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
# The uninstaller started by itself (not from the programs list) takes the mode of the install.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${SOURCES}\packaging\windows\attenuator.ico"
!define MUI_UNICON "${SOURCES}\packaging\windows\attenuator.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\attenuator.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${SOURCES}\LICENSES\GPL-3.0-or-later.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${TITLE}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка: ${TITLE}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "© 2026-2027 ${PUBLISHER}, GPL-3.0-or-later"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Программа"
    SetOutPath "$INSTDIR"
    File "${PROGRAMS}\attenuator.exe"
    File "${PROGRAMS}\attenuator-cli.exe"
    File "/oname=LICENSE.txt" "${SOURCES}\LICENSES\GPL-3.0-or-later.txt"
    !include "${LISTS}\files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\attenuator.exe" "" \
        "$INSTDIR\attenuator.exe" 0 SW_SHOWNORMAL "" "${TITLE}"

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\attenuator.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    Delete "$INSTDIR\attenuator.exe"
    Delete "$INSTDIR\attenuator-cli.exe"
    Delete "$INSTDIR\LICENSE.txt"
    !include "${LISTS}\unfiles.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

# SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer, in Russian: attenuator.exe, attenuator-cli.exe and the help document
# into Program Files (for all users, with administrator rights) or into the user's own
# programs folder, a Start-menu entry, an uninstaller registered with the programs list, and
# on request the program folder on the user's PATH. Windows 10 1703 or later, as the program.
# Neither installs nor uninstalls while the program runs: it asks to close it first.
# /S installs silently (for all users when allowed); /AllUsers or /CurrentUser choose;
# /AddToPath puts the program folder on the user's PATH.
# scripts/windows.sh runs makensis with:
#   VERSION   the program's version
#   PROGRAMS  the folder of attenuator.exe and attenuator-cli.exe
#   SOURCES   the project folder (help/, LICENSES/)
#   LISTS     the folder of files.nsh and unfiles.nsh: the help's files, put and removed one
#             by one (unfiles.nsh through ${DeleteOrAsk}), so that the uninstaller removes only
#             what the installer put
#   OUTFILE   the installer to write
# A 64-bit installer for the 64-bit program: it runs where the program runs (and under wine64).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define TITLE "Математическая модель оптического аттенюатора"
!define APP_ID "ru.attenuatormodel.Attenuator"
!define PUBLISHER "The attenuator model developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
# Held by attenuator.exe while it runs (app/application.cpp), in every session's sight.
!define RUNNING_MUTEX "Global\${APP_ID}"
# Where the user's own PATH is kept.
!define USER_ENVIRONMENT "Environment"

# The name in the texts' genitive slots ("мастер установки программы «…»"); the texts that take
# it in another case are given below.
Name "${TITLE}" "программы «${TITLE}»"
Caption "Установка программы «${TITLE}»"
UninstallCaption "Удаление программы «${TITLE}»"
OutFile "${OUTFILE}"
BrandingText "${TITLE} ${VERSION}"
# A file that cannot be written stops the install or is tried again, never skipped.
AllowSkipFiles off
FileErrorText "Не удалось записать файл «$0»: он занят. Закройте программу, которая его \
держит, затем повторите попытку или отмените установку." "Не удалось записать файл «$0»: он \
занят. Закройте программу, которая его держит, затем повторите попытку или отмените установку."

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
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Установить программу «${TITLE}» только для вас \
или для всех пользователей этого компьютера? $(^ClickNext)"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include WinMessages.nsh
!include WinVer.nsh
!include WordFunc.nsh

!define MUI_ICON "${SOURCES}\packaging\windows\attenuator.ico"
!define MUI_UNICON "${SOURCES}\packaging\windows\attenuator.ico"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TITLE "Мастер установки программы «${TITLE}»"
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_WELCOMEPAGE_TEXT "Мастер установит на этот компьютер программу «${TITLE}»: \
расчёт потерь в соединениях оптических волокон, в окнах и в командной строке \
(attenuator-cli).$\r$\n$\r$\nЕсли программа запущена, закройте её.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Лицензия GNU GPL 3: её официальный текст, на английском языке."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Принимать лицензию не нужно: она не ограничивает работу с \
программой, а говорит, на каких условиях её можно копировать и изменять. $_CLICK"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${SOURCES}\LICENSES\GPL-3.0-or-later.txt"
!define MUI_PAGE_HEADER_SUBTEXT "Для кого установить программу «${TITLE}»?"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_DIRECTORYPAGE_TEXT_TOP "Программа будет установлена в эту папку. Чтобы выбрать \
другую, нажмите кнопку «Обзор». $_CLICK"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Программа «${TITLE}» установлена"
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TEXT "Программа установлена в папку «$INSTDIR» и есть в меню «Пуск». \
Расчёты из командной строки: attenuator-cli.exe в той же папке."
!define MUI_FINISHPAGE_RUN "$INSTDIR\attenuator.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Запустить программу"
# The second box of the finish page: off unless asked for.
!define MUI_FINISHPAGE_SHOWREADME
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Добавить папку программы в PATH"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION addProgramFolderToUserPath
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "Программа «${TITLE}» будет удалена из этой папки. $_CLICK"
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

# The program's imports (SetProcessDpiAwarenessContext and others) need Windows 10 1703.
Function .onInit
    ${IfNot} ${AtLeastWin10}
    ${OrIfNot} ${AtLeastBuild} 15063
        MessageBox MB_OK|MB_ICONSTOP "Для программы «${TITLE}» нужна Windows 10 версии 1703 \
или новее (или Windows 11). На этой версии Windows программа не запустится, установка \
прервана." /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

# The installer's and the uninstaller's functions (un: the uninstaller's copy).
!macro PROGRAM_FUNCTIONS un
# Pushes 1 when an installed program file is there but cannot be opened for writing: it runs.
#   Push FILE
Function ${un}isFileInUse
    Exch $0
    Push $1
    ${If} ${FileExists} "$0"
        ClearErrors
        FileOpen $1 "$0" a
        ${If} ${Errors}
            StrCpy $0 1
        ${Else}
            FileClose $1
            StrCpy $0 0
        ${EndIf}
    ${Else}
        StrCpy $0 0
    ${EndIf}
    Pop $1
    Exch $0
FunctionEnd

# Pushes 1 while the program runs: attenuator.exe holds its mutex (so does another user's,
# whose mutex is there but cannot be opened), or a program file is in use (attenuator-cli.exe).
Function ${un}isProgramRunning
    Push $0
    Push $1
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p.r0 ?e'
    Pop $1
    ${If} $0 != 0
        System::Call 'kernel32::CloseHandle(p r0)'
        StrCpy $0 1
    ${ElseIf} $1 = 5 # ERROR_ACCESS_DENIED
        StrCpy $0 1
    ${Else}
        Push "$INSTDIR\attenuator.exe"
        Call ${un}isFileInUse
        Pop $0
        ${If} $0 = 0
            Push "$INSTDIR\attenuator-cli.exe"
            Call ${un}isFileInUse
            Pop $0
        ${EndIf}
    ${EndIf}
    Pop $1
    Exch $0
FunctionEnd

# Asks, while the program runs, to close it and try again, or to give up (silently: gives up).
#   Push "установку"  (what is given up)
Function ${un}waitUntilProgramClosed
    Exch $0
    Push $1
    ${Do}
        Call ${un}isProgramRunning
        Pop $1
        ${If} $1 = 0
            ${Break}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Программа «${TITLE}» \
запущена. Закройте все её окна и attenuator-cli.exe, затем повторите попытку или отмените \
$0." /SD IDCANCEL IDRETRY`
            SetErrorLevel 2
            Abort "Программа запущена и не закрыта."
        ${EndIf}
    ${Loop}
    Pop $1
    Pop $0
FunctionEnd

# The program folder in or out of the user's PATH (HKCU\Environment), told to the running
# programs. A PATH too long to be read whole here (1024 characters) is left as it is.
#   Push "+" (add) or "-" (remove)
Function ${un}changeUserPath
    Exch $0
    Push $1
    Push $2
    ReadRegStr $1 HKCU "${USER_ENVIRONMENT}" "Path"
    StrLen $2 "$1;$INSTDIR"
    ${If} $2 >= ${NSIS_MAX_STRLEN}
        DetailPrint "PATH пользователя слишком длинный, он не изменён: $INSTDIR"
        ${If} $0 == "+"
            MessageBox MB_OK|MB_ICONEXCLAMATION "PATH пользователя слишком длинный, программа \
установки не может его изменить. Добавьте в него папку «$INSTDIR» сами." /SD IDOK
        ${EndIf}
    ${Else}
        ${WordAdd} "$1" ";" "$0$INSTDIR" $2
        ${If} $2 != $1
            ${If} $2 == ""
                DeleteRegValue HKCU "${USER_ENVIRONMENT}" "Path"
            ${Else}
                WriteRegExpandStr HKCU "${USER_ENVIRONMENT}" "Path" "$2"
            ${EndIf}
            SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:${USER_ENVIRONMENT}" /TIMEOUT=500
        ${EndIf}
    ${EndIf}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro PROGRAM_FUNCTIONS ""
!insertmacro PROGRAM_FUNCTIONS "un."

Function addProgramFolderToUserPath
    Push "+"
    Call changeUserPath
FunctionEnd

# Deletes a file the installer put; one that cannot be deleted (in use) is tried again or the
# uninstall given up, never passed over.
!define DeleteOrAsk "!insertmacro DELETE_OR_ASK"
!macro DELETE_OR_ASK FILE
    Push "${FILE}"
    Call un.deleteOrAsk
!macroend

Function un.deleteOrAsk
    Exch $0
    ${Do}
        ClearErrors
        Delete "$0"
        ${IfNot} ${Errors}
            ${Break}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Не удалось удалить файл \
«$0»: он занят. Закройте программу, которая его держит, затем повторите попытку или отмените \
удаление." /SD IDCANCEL IDRETRY`
            SetErrorLevel 2
            Abort "Файл занят: удаление отменено, программа осталась на месте."
        ${EndIf}
    ${Loop}
    Pop $0
FunctionEnd

Section "Программа"
    Push "установку"
    Call waitUntilProgramClosed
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
    # The programs list's size, in KiB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0

    ClearErrors
    ${GetOptions} $CMDLINE "/AddToPath" $0
    ${IfNot} ${Errors}
        Call addProgramFolderToUserPath
    ${EndIf}
SectionEnd

# The programs first: while one cannot go, the rest (the menu entry, the programs list's entry)
# stays in place for another try.
Section "Uninstall"
    Push "удаление"
    Call un.waitUntilProgramClosed
    ${DeleteOrAsk} "$INSTDIR\attenuator.exe"
    ${DeleteOrAsk} "$INSTDIR\attenuator-cli.exe"
    ${DeleteOrAsk} "$INSTDIR\LICENSE.txt"
    !include "${LISTS}\unfiles.nsh"
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    Push "-"
    Call un.changeUserPath
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

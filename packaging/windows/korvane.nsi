; The Korvane installer (NSIS 3, Unicode). scripts/package-windows.sh passes
;   /DVERSION=2.0 /DSOURCE=<the portable Korvane folder> /DICON=<korvane.ico>
;   /DFILELIST=<the uninstaller's Delete lines for that folder> /DOUTFILE=<setup.exe>
; With administrator rights it installs for every user into Program Files, otherwise for
; the current user alone into %LOCALAPPDATA%\Programs. /S installs and uninstalls silently.
; 64-bit, as the programs are (and as a 64-bit-only wine runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel highest
!include "LogicLib.nsh"
!include "MUI2.nsh"
!include "x64.nsh"

!define PRODUCT "Korvane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvane"
!define MISSION_CLASS "Korvane.Mission"
!define BATTLE_CLASS "Korvane.Battle"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "The Korvane developers"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 The Korvane developers (MIT licence)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Per machine with administrator rights, per user without.
!macro ChooseScope
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

Function .onInit
  SetRegView 64
  !insertmacro ChooseScope
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
  ${AndIf} $INSTDIR == "$PROGRAMFILES64\${PRODUCT}"
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
  ${EndIf}
FunctionEnd

; A file type: its class (name, icon, how it opens) and the extension. An extension that
; another program owns is left to it; Korvane becomes one of its "Open with" choices, unless
; the user, asked, hands it over (never in a silent install).
!macro FileType EXT CLASS DESCRIPTION ASK
  WriteRegStr SHCTX "Software\Classes\${CLASS}" "" "${DESCRIPTION}"
  WriteRegStr SHCTX "Software\Classes\${CLASS}\DefaultIcon" "" '"$INSTDIR\korvane.exe",0'
  WriteRegStr SHCTX "Software\Classes\${CLASS}\shell\open\command" "" '"$INSTDIR\korvane.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${CLASS}" ""
  ReadRegStr $1 HKCR "${EXT}" ""
  StrCpy $2 "0"
  ${If} $1 == ""
  ${OrIf} $1 == "${CLASS}"
    StrCpy $2 "1"
  ${ElseIf} ${ASK} == 1
    ; The owner by the name Explorer shows for its files (its class's own text), not its
    ; class's key; No, the default, keeps it.
    ReadRegStr $3 HKCR "$1" ""
    ${If} $3 == ""
      StrCpy $3 $1
    ${EndIf}
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "${EXT} files are opened as $\"$3$\" by another program.$\n$\nOpen them with Korvane instead? (No keeps that program; Korvane is offered under $\"Open with$\".)" /SD IDNO IDNO +2
    StrCpy $2 "1"
  ${EndIf}
  ${If} $2 == "1"
    WriteRegStr SHCTX "Software\Classes\${EXT}" "" "${CLASS}"
  ${EndIf}
!macroend

Section "Korvane"
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Korvane.lnk" "$INSTDIR\korvane.exe" "" "$INSTDIR\korvane.exe" 0

  ; Windows compares extensions without case: .tie is .TIE as well.
  !insertmacro FileType ".tie" "${MISSION_CLASS}" "TIE Fighter mission" 1
  !insertmacro FileType ".lfd" "${BATTLE_CLASS}" "TIE Fighter battle" 1
  WriteRegStr SHCTX "Software\Classes\Applications\korvane.exe\SupportedTypes" ".tie" ""
  WriteRegStr SHCTX "Software\Classes\Applications\korvane.exe\SupportedTypes" ".lfd" ""
  WriteRegStr SHCTX "Software\Classes\Applications\korvane.exe\shell\open\command" "" '"$INSTDIR\korvane.exe" "%1"'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Korvane ${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Korvane developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\korvane.exe",0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; Explorer shows the new types at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Function un.onInit
  SetRegView 64
  ; The scope the install used: its key in the machine's part of the registry, or the user's.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; An extension is handed back only when it is still Korvane's.
!macro un.FileType EXT CLASS
  DeleteRegValue SHCTX "Software\Classes\${EXT}\OpenWithProgids" "${CLASS}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${EXT}\OpenWithProgids"
  ReadRegStr $1 SHCTX "Software\Classes\${EXT}" ""
  ${If} $1 == "${CLASS}"
    DeleteRegValue SHCTX "Software\Classes\${EXT}" ""
  ${EndIf}
  DeleteRegKey /ifempty SHCTX "Software\Classes\${EXT}"
  DeleteRegKey SHCTX "Software\Classes\${CLASS}"
!macroend

Section "Uninstall"
  Delete "$SMPROGRAMS\Korvane.lnk"
  !insertmacro un.FileType ".tie" "${MISSION_CLASS}"
  !insertmacro un.FileType ".lfd" "${BATTLE_CLASS}"
  DeleteRegKey SHCTX "Software\Classes\Applications\korvane.exe"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"

  ; Exactly what the install put there: the folder goes only when nothing else is in it.
!include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  ; The user's own settings stay unless the user asks (never in a silent uninstall).
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "Also delete your Korvane settings (HKEY_CURRENT_USER\Software\Korvane)?" /SD IDNO IDNO +2
  DeleteRegKey HKCU "Software\Korvane"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

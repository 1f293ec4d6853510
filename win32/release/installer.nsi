; The installer of Tarnwick for Windows, in Chinese. It holds the 32- and the 64-bit
; program and installs the one that fits the machine, with the lessons, the display font
; Sorvane (for every program) and a Start-menu entry; its uninstaller removes exactly
; what it installed.
;
; makensis -DVERSION=1.0.0 -DSTAGE=DIR -DOUTFILE=setup.exe [-DAMD64] installer.nsi
;
; DIR (written by make_release.py) holds win64\ and win32\ (program and library),
; common\ (font, lessons, README, licences) and files.nsh, which names every common file
; for installing and removing. -DAMD64 makes the same installer as a 64-bit program,
; for the tests on machines where 32-bit programs cannot start.
Unicode true
!ifdef AMD64
  Target amd64-unicode
!endif
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"

!define PRODUCT "满文打字练习"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick"
!define FONTS_KEY "Software\Microsoft\Windows NT\CurrentVersion\Fonts"
!define FONT_VALUE "Sorvane (TrueType)"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=2052 "ProductName" "Velmora"
VIAddVersionKey /LANG=2052 "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "GNU GPL 3 or later"

!define MUI_ICON "${STAGE}\icon.ico"
!define MUI_UNICON "${STAGE}\icon.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tarnwick.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

!include "${STAGE}\files.nsh"

Function .onInit
  ; A folder given with /D= is kept; otherwise Program Files of the program's own kind.
  ${If} ${RunningX64}
    SetRegView 64
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$PROGRAMFILES64\Tarnwick"
    ${EndIf}
  ${ElseIf} $INSTDIR == ""
    StrCpy $INSTDIR "$PROGRAMFILES\Tarnwick"
  ${EndIf}
FunctionEnd

Function un.onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
FunctionEnd

Section "${PRODUCT}"
  SetOutPath "$INSTDIR"
  ${If} ${RunningX64}
    File "${STAGE}\win64\Tarnwick.exe"
    File "${STAGE}\win64\Brontel.dll"
  ${Else}
    File "${STAGE}\win32\Tarnwick.exe"
    File "${STAGE}\win32\Brontel.dll"
  ${EndIf}
  !insertmacro InstallCommonFiles

  ; The display font, for every program.
  SetOutPath "$FONTS"
  File "${STAGE}\font\Sorvane.ttf"
  WriteRegStr HKLM "${FONTS_KEY}" "${FONT_VALUE}" "Sorvane.ttf"
  System::Call "gdi32::AddFontResource(t '$FONTS\Sorvane.ttf') i"
  SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=5000

  SetShellVarContext all
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Tarnwick.exe"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} (Velmora)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tarnwick.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  System::Call "gdi32::RemoveFontResource(t '$FONTS\Sorvane.ttf') i"
  Delete /REBOOTOK "$FONTS\Sorvane.ttf"
  DeleteRegValue HKLM "${FONTS_KEY}" "${FONT_VALUE}"
  SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=5000

  Delete "$INSTDIR\Tarnwick.exe"
  Delete "$INSTDIR\Brontel.dll"
  ; Only the files it installed: practice files of the learner's own stay.
  !insertmacro RemoveCommonFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

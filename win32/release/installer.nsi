; The installer of Tarnwick for Windows, in Chinese. It holds the 32- and the 64-bit
; program and installs the one that fits the machine, with the lessons, the display font
; Sorvane (for every program), a Start-menu entry and, if chosen, a desktop shortcut;
; its uninstaller removes exactly what it installed.
;
; makensis -DVERSION=1.0.0 -DSTAGE=DIR -DOUTFILE=setup.exe [-DAMD64] installer.nsi
;
; DIR (written by make_release.py) holds win64\ and win32\ (program and library),
; common\ (font, lessons, README, licences), files.nsh, which names every common file
; for installing and removing, the icon, the licence page's text and the pictures of the
; welcome and finish pages at 96 and 192 dpi. -DAMD64 makes the same installer as a
; 64-bit program, for the tests on machines where 32-bit programs cannot start.
; A silent install (/S) makes the desktop shortcut unless /NODESKTOP is given.
Unicode true
!ifdef AMD64
  Target amd64-unicode
!endif
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"
!include "x64.nsh"

!define PRODUCT "满文打字练习"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick"
!define FONTS_KEY "Software\Microsoft\Windows NT\CurrentVersion\Fonts"
!define FONT_VALUE "Sorvane (TrueType)"

!define PUBLISHER "Velmora 项目"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
; Drawn at the screen's own resolution: sharp text, and the 192-dpi pictures at 200 %.
ManifestDPIAware true
ShowInstDetails show
ShowUninstDetails show
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=2052 "ProductName" "Velmora"
VIAddVersionKey /LANG=2052 "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "GNU 通用公共许可证第 3 版或更高版本"

!define MUI_ICON "${STAGE}\icon.ico"
!define MUI_UNICON "${STAGE}\icon.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${STAGE}\wizard-96.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${STAGE}\wizard-96.bmp"
!define MUI_CUSTOMFUNCTION_GUIINIT PicturesForTheScreen
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.PicturesForTheScreen
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "本向导将在这台电脑上安装“${PRODUCT}”（Velmora）${VERSION}：满文打字练习程序、满文字体 Sorvane 和全套练习课程。$\r$\n$\r$\n单击“下一步”继续。"
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "本软件的程序、字体和课程各有许可证："
!define MUI_LICENSEPAGE_TEXT_BOTTOM "这些许可证说明您可以怎样复制、修改和分发本软件；使用本软件无需接受任何条款。"
!define MUI_LICENSEPAGE_BUTTON "下一步(&N) >"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licence.txt"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tarnwick.exe"
!define MUI_FINISHPAGE_RUN_TEXT "运行“${PRODUCT}”"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "SimpChinese"

!include "${STAGE}\files.nsh"

; The pictures of the welcome and finish pages at twice the size on a screen of 144 dpi
; or more (the page shows them fitted to its picture control).
!macro PICTURES_FOR_THE_SCREEN
  System::Call "user32::GetDC(p 0) p.r0"
  System::Call "gdi32::GetDeviceCaps(p r0, i 88) i.r1"   ; LOGPIXELSX
  System::Call "user32::ReleaseDC(p 0, p r0)"
  ${If} $1 >= 144
    InitPluginsDir
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${STAGE}\wizard-192.bmp"
  ${EndIf}
!macroend
Function PicturesForTheScreen
  !insertmacro PICTURES_FOR_THE_SCREEN
FunctionEnd
Function un.PicturesForTheScreen
  !insertmacro PICTURES_FOR_THE_SCREEN
FunctionEnd


Function un.onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
FunctionEnd

Section "${PRODUCT}（必需）" SecProgram
  SectionIn RO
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

  ; The shortcuts start the program in its folder (the current folder of CreateShortcut).
  SetOutPath "$INSTDIR"
  SetShellVarContext all
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\Tarnwick.exe"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} (Velmora)"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tarnwick.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KB: the program's folder and the font.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  ${GetSize} "$FONTS" "/M=Sorvane.ttf /S=0K /G=0" $1 $2 $3
  IntOp $0 $0 + $1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "桌面快捷方式" SecDesktop
  SetOutPath "$INSTDIR"
  SetShellVarContext all
  CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\Tarnwick.exe"
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"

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

; After the sections: it names one.
Function .onInit
  ; A silent install leaves the desktop alone with /NODESKTOP.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/NODESKTOP" $1
  ${IfNot} ${Errors}
    !insertmacro UnselectSection ${SecDesktop}
  ${EndIf}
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

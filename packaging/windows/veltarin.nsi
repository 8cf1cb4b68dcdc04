; The Windows installer: the two programs with the Qt libraries, the platform
; plugin, the fonts they need and Qt's Russian translation into Program Files, the Start-menu entries
; "Вельтарин" and "Вельтарин — проектирование" (the design window, veltarin
; --design) and an uninstaller that removes exactly these again.
; scripts/build-windows makes it:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.3.1.1 -DFILES=<folder> -DICON=<icon> -DOUTFILE=<file> veltarin.nsi
; where <folder> holds the files listed below.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PRODUCT "Вельтарин"
; A shortcut's name is a file name, which cannot hold the window title's colon.
!define DESIGN "Вельтарин — проектирование"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Veltarin"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Veltarin"
RequestExecutionLevel admin
ManifestDPIAware true

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2001-2026 Проект Вельтарин"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; The files, each named once: installed by the first list, removed by the second.
!macro ProgramFiles Action
  !insertmacro ${Action} . veltarin.exe
  !insertmacro ${Action} . veltarin-calc.exe
  !insertmacro ${Action} . Qt6Core.dll
  !insertmacro ${Action} . Qt6Gui.dll
  !insertmacro ${Action} . Qt6Widgets.dll
  !insertmacro ${Action} . Qt6PrintSupport.dll
  !insertmacro ${Action} . libstdc++-6.dll
  !insertmacro ${Action} . libgcc_s_seh-1.dll
  !insertmacro ${Action} . libwinpthread-1.dll
  !insertmacro ${Action} platforms qwindows.dll
  !insertmacro ${Action} fonts LiberationSans-Regular.ttf
  !insertmacro ${Action} fonts LiberationSans-Bold.ttf
  !insertmacro ${Action} fonts LiberationMono-Regular.ttf
  !insertmacro ${Action} translations qtbase_ru.qm
  !insertmacro ${Action} fonts LICENSE.txt
!macroend

!macro Install Folder File
  SetOutPath "$INSTDIR\${Folder}"
  File "${FILES}\${Folder}\${File}"
!macroend

!macro Remove Folder File
  Delete "$INSTDIR\${Folder}\${File}"
!macroend

Section
  SetShellVarContext all
  !insertmacro ProgramFiles Install
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\veltarin.exe"
  CreateShortcut "$SMPROGRAMS\${DESIGN}.lnk" "$INSTDIR\veltarin.exe" "--design"
  ; The entry under installed programs, whose removal runs the uninstaller.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\veltarin.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes only what the installer put there; a folder goes only when empty.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${DESIGN}.lnk"
  !insertmacro ProgramFiles Remove
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR\platforms"
  RMDir "$INSTDIR\fonts"
  RMDir "$INSTDIR\translations"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

; The Windows edition's installer: a per-user install, no administrator rights, under
; the user's local programs folder, with a Start menu entry and an uninstaller listed
; among the installed apps. The saves (%APPDATA%\Varnok) are the player's: neither the
; install nor the uninstall touches them.
; makensis -DVERSION=1.1 -DPROGRAM=path\varnok.exe -DICON=path\varnok.ico
;          -DOUTFILE=varnok-1.1-setup.exe varnok.nsi

; 64-bit, as the game is: Windows on x64 runs it, and Wine runs it without its 32-bit half.
Target amd64-unicode
; No build's own time or folder in the installer: the same program gives the same bytes.
SetDateSave off
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Varnok"

Name "Varnok"
Caption "Установка Varnok ${VERSION}"
UninstallCaption "Удаление Varnok"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Varnok"
BrandingText "Varnok ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\varnok.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Запустить Varnok"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "Varnok"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка Varnok"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "Varnok"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "MIT"

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=varnok.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Varnok.lnk" "$INSTDIR\varnok.exe" "" "$INSTDIR\varnok.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Varnok"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Varnok"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\varnok.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KB, as the installed apps' list shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Varnok.lnk"
  Delete "$INSTDIR\varnok.exe"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: whatever the player put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

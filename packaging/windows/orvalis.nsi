; The Windows setup program: orvalis-<version>-setup.exe.
;
; Installs the game for every user of the computer (Program Files, with
; administrator rights) or for the current user alone (their own programs
; folder, without), with a Start-menu entry and an entry in the installed
; programs list; installing again upgrades in place. The uninstaller removes
; every file it installed and nothing else: each player's settings file,
; kept in %APPDATA%\Orvalis, stays.
;
; makensis -DVERSION=0.1.0 -DSTAGE=<the unpacked game> -DFILES=<the lists>
;          -DOUTFILE=<setup.exe> orvalis.nsi
; FILES holds orvalis.ico, installed.txt, uninstall.nsh, the list of what
; STAGE installs, and the pages' pictures welcome-<percent>.bmp and
; header-<percent>.bmp at 100, 150 and 200 percent (made by
; scripts/windows-build.sh).
; Silent: setup.exe /S [/AllUsers | /CurrentUser] [/D=<folder>],
;         uninstall.exe /S

Target amd64-unicode   ; the game is 64-bit, and so is its setup
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user   ; MultiUser asks for more when it can use it

!define APP "Orvalis"
!define PUBLISHER "The Orvalis developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvalis"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

Name "${APP}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"

!define MUI_ICON "${FILES}/orvalis.ico"
!define MUI_UNICON "${FILES}/orvalis.ico"
!define MUI_ABORTWARNING
; Our own pictures beside the Welcome and Finish pages and in the header of
; the others, the installer's and the uninstaller's alike. MUI puts the
; 100 percent ones in place; PickArt swaps in the ones drawn for the screen.
; Shown pixel for pixel, never stretched (a stretched picture comes out
; blurred or streaked): the place's size follows the dialog font, so where it
; is a little shorter than the picture (458 pixels for 471 at 144 DPI) the
; picture's bottom rows are cut.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${FILES}/welcome-100.bmp"
!define MUI_WELCOMEFINISHPAGE_BITMAP_STRETCH NoStretchNoCrop
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${FILES}/welcome-100.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP_STRETCH NoStretchNoCrop
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_BITMAP "${FILES}/header-100.bmp"
!define MUI_HEADERIMAGE_BITMAP_STRETCH NoStretchNoCrop
!define MUI_HEADERIMAGE_UNBITMAP "${FILES}/header-100.bmp"
!define MUI_CUSTOMFUNCTION_GUIINIT PickArt
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.PickArt
!define MUI_FINISHPAGE_RUN "$INSTDIR\orvalis.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; The pictures drawn for the screen's DPI (the setup is DPI-aware, so this
; is the real one): 150 percent from 120 DPI on, 200 from 168 on, the
; smallest that still fills its place. MUI has already unpacked the 100
; percent ones and shown the header's; the Welcome and Finish pages load
; theirs when they open.
!macro PICK_ART UN
Function ${UN}PickArt
  Push $0
  Push $1
  System::Call 'user32::GetDC(p0)p.r1'
  System::Call 'gdi32::GetDeviceCaps(pr1, i 88)i.r0'   ; LOGPIXELSX
  System::Call 'user32::ReleaseDC(p0, pr1)'
  ${If} $0 >= 168
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${FILES}/welcome-200.bmp"
    File "/oname=$PLUGINSDIR\modern-header.bmp" "${FILES}/header-200.bmp"
  ${ElseIf} $0 >= 120
    File "/oname=$PLUGINSDIR\modern-wizard.bmp" "${FILES}/welcome-150.bmp"
    File "/oname=$PLUGINSDIR\modern-header.bmp" "${FILES}/header-150.bmp"
  ${EndIf}
  ${If} $0 >= 120
    GetDlgItem $1 $HWNDPARENT 1046
    !insertmacro MUI_LOADANDXALIGNIMAGE $1 "$PLUGINSDIR\modern-header.bmp" Auto Leak
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro PICK_ART ""
!insertmacro PICK_ART "un."

; The files this setup installs, by name (never a whole folder, which may
; hold something of the player's).
!macro RemoveGameFiles
  !include "${FILES}/uninstall.nsh"
!macroend

Section "Orvalis" SecGame
  SectionIn RO
  ; An upgrade: the installed version's own uninstaller removes its files
  ; first, in place and silently, so nothing of an older version lingers.
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S /$MultiUser.InstallMode _?=$INSTDIR'
  ${EndIf}
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  ; The game keeps each player's settings in %APPDATA%\Orvalis when it
  ; finds this note beside it.
  File "/oname=installed.txt" "${FILES}/installed.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\orvalis.exe" "" "$INSTDIR\orvalis.exe" 0

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvalis.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
      '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
      '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${APP}.lnk"
  !insertmacro RemoveGameFiles
  Delete "$INSTDIR\installed.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"   ; only when nothing of the player's is left in it
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

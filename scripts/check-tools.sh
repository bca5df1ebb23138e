#!/usr/bin/env bash
# Checks that every outside program the test suite calls is installed, before
# anything is built, and names the Debian package of each one missing.
# scripts/deps.sh installs them all; this catches an install step missing
# from it in seconds instead of at the end of a whole run.
set -euo pipefail

# program  package
tools=(
  "cmake cmake"
  "ninja ninja-build"
  "pdfinfo poppler-utils"
  "pdftoppm poppler-utils"
  "pdftotext poppler-utils"
  "openssl openssl"
  "zint zint"
  "xdg-mime xdg-utils"
  "mimetype libfile-mimeinfo-perl"
  "update-mime-database shared-mime-info"
  "update-desktop-database desktop-file-utils"
  "desktop-file-validate desktop-file-utils"
  "cupsd cups-daemon"
  "lpadmin cups-client"
  "lpstat cups-client"
  "cupsenable cups-client"
  "cupsaccept cups-client"
  "fc-list fontconfig"
  "xvfb-run xvfb"
  "Xvfb xvfb"
  "xauth xauth"
)
# Files rather than programs: the PDF printer's backend and driver, CUPS's
# Japanese messages (start-cups.sh is tested under ja_JP.UTF-8), the faces
# the settings' Japanese fonts are mapped to, the faces for the kanji of names
# those faces lack (𠮷 of 𠮷田: a Mincho face and a Gothic one, so that each
# design has its own), one family installed from two foundries (the font
# chooser lists it once), and Qt's Japanese texts.
files=(
  "/usr/lib/cups/backend/cups-pdf printer-driver-cups-pdf"
  "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd printer-driver-cups-pdf"
  "/usr/share/cups/locale/ja/cups_ja.po cups-common"
  "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf fonts-ipafont-mincho"
  "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf fonts-ipafont-gothic"
  "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf fonts-ipaexfont-mincho"
  "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf fonts-ipaexfont-gothic"
  "/usr/share/fonts/truetype/ipamj/ipamjm.ttf fonts-ipamj-mincho"
  "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc fonts-noto-cjk"
  "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc fonts-noto-cjk"
  "/usr/share/fonts/opentype/urw-base35/C059-Roman.otf fonts-urw-base35"
  "/usr/share/fonts/X11/Type1/C059-Roman.pfb fonts-urw-base35"
  "/usr/share/qt6/translations/qtbase_ja.qm qt6-translations-l10n"
)

missing=()
for entry in "${tools[@]}"; do
  read -r program package <<<"$entry"
  command -v "$program" >/dev/null 2>&1 || PATH=$PATH:/usr/sbin:/sbin command -v "$program" >/dev/null 2>&1 \
    || missing+=("$program ($package)")
done
for entry in "${files[@]}"; do
  read -r file package <<<"$entry"
  [[ -e $file ]] || missing+=("$file ($package)")
done

if ((${#missing[@]})); then
  echo "check-tools: missing, add the package to scripts/deps.sh:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "check-tools: every outside program the tests call is installed" >&2

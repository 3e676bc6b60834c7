#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing, and those
# named as arguments. A minimal Debian 12 system needs every one of them (hicolor-icon-theme: the
# icon theme whose index lets the installed program's icons be found; qt6-translations-l10n: the
# toolkit's own dialogs in Italian).
set -euo pipefail
packages=(build-essential cmake ninja-build ccache qt6-base-dev libgl-dev
          libgtest-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core
          xvfb xauth poppler-utils hicolor-icon-theme qt6-translations-l10n
          librsvg2-bin desktop-file-utils appstream shared-mime-info libglib2.0-bin
          "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
# sudo starts the command in an environment of its own: the variable goes on its command line.
as_root=(env)
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

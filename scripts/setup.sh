#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the programs need.
# Only what is missing is installed; run as root (or through sudo).
set -euo pipefail
packages=(
    build-essential cmake ninja-build ccache pkg-config git clang
    firebird3.0-server firebird3.0-utils libfbclient2 firebird-dev
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-websockets-dev qt6-multimedia-dev libgl-dev
    # Charts of the report layer (its OpenGL part is what the charts' CMake package asks for).
    qt6-charts-dev libqt6opengl6-dev
    libcurl4-openssl-dev libssl-dev zlib1g-dev libzip-dev libpcre2-dev libjpeg-dev nlohmann-json3-dev
    libgtest-dev libgmock-dev libbenchmark-dev valgrind
    alsa-utils openssl poppler-utils libcups2-dev cups-daemon
    # Outside readers the tests open exported reports with: XML and HTML, rich text,
    # OpenDocument text and spreadsheets, the spreadsheet program's binary workbooks.
    libxml2-utils unrtf python3-odf python3-xlrd
    # Qt's image writers beyond PNG, BMP and JPEG: the report preview's TIFF export.
    qt6-image-formats-plugins
    # The office suite the spreadsheet and PDF exports and the spreadsheet imports drive
    # headless through its C++ API, with its SDK (the type database and header generator).
    libreoffice-dev libreoffice-calc-nogui libreoffice-writer-nogui
    # An OCR engine with Ukrainian and English: the tests read printed page pictures back.
    tesseract-ocr tesseract-ocr-ukr tesseract-ocr-eng
    # Qt's own texts (standard buttons, file and colour dialogs) in the users' languages.
    qt6-translations-l10n
    # The demo walk test: a virtual X server, a window manager, keys and clicks through
    # the window system, window dumps and properties.
    xvfb openbox xdotool x11-apps x11-utils
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    # The server package must not start its own service during installation.
    $sudo mkdir -p /usr/sbin
    if [ ! -e /usr/sbin/policy-rc.d ]; then
        printf '#!/bin/sh\nexit 101\n' | $sudo tee /usr/sbin/policy-rc.d >/dev/null
        $sudo chmod +x /usr/sbin/policy-rc.d
        trap '$sudo rm -f /usr/sbin/policy-rc.d' EXIT
    fi
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

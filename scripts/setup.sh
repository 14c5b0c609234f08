# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by run.sh, test.sh and check-package.sh: installs the Debian
# packages that are missing and builds into a build folder. Source it, then
# call the functions. JOBS=N limits the parallel build (default: all cores).

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

# What building and running the program needs. The window font "MS Sans
# Serif" is matched to Liberation Sans; Qt's translations make its own
# dialogs speak Russian.
RUN_PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev zlib1g-dev qt6-l10n-tools
  fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
)

# What the page in a browser is built with (scripts/build-web.sh): Debian's
# Emscripten, whose prebuilt system libraries are all it uses, and the
# picture's font, a subset of Liberation Sans made WOFF2 by fontTools.
WEB_PACKAGES=(emscripten fonts-liberation2 python3-fonttools python3-brotli)

# What the tests add to that.
TEST_PACKAGES=(
  # unit tests and benchmarks, and the format check
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # fuzzing
  clang libclang-rt-14-dev
  # windows under a real X server and window manager, the mouse there, and
  # keys pressed on its keyboard with its layouts
  xvfb openbox x11-utils xdotool x11-xkb-utils libx11-dev
  # the Debian package and its checks (from the files git knows), the
  # licence check
  git build-essential debhelper dpkg-dev file desktop-file-utils appstream lintian reuse
  # PDF pages looked into
  poppler-utils
  # pages and reports looked at in a browser
  chromium
  # the page's core compiled to WebAssembly, run under node
  "${WEB_PACKAGES[@]}"
)
# A user other than root runs the browser in its sandbox, which needs its
# setuid helper where user namespaces are not to be had (in a chroot, say).
[ "$(id -u)" -eq 0 ] || TEST_PACKAGES+=(chromium-sandbox)

# install_missing_packages PACKAGE...: installs those not yet installed.
install_missing_packages() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null ||
      { echo "Installing these packages needs root, or sudo, which is not installed." >&2; return 1; }
    as_root=(sudo)
  fi
  # Through env: sudo would drop the variable, and a package's questions
  # would then wait for an answer.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_into DIR [cmake options...]
configure_into() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$ROOT/$dir" "$@" >/dev/null
}

# build_into DIR [cmake options...]: configures DIR and builds all of it.
build_into() {
  configure_into "$@"
  cmake --build "$ROOT/$1" -j "$JOBS"
}

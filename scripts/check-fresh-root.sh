#!/usr/bin/env bash
# SPDX-FileCopyrightText: wireframe-lab developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs ./test.sh on a clean Debian 12 root, as on a machine that has nothing
# but Debian's minimal system: debootstrap's minbase into FOLDER/root (kept
# for the next run; remove FOLDER to start afresh), a git clone of the
# committed branch, and ./test.sh there in a chroot with LANG unset.
#   sudo scripts/check-fresh-root.sh FOLDER [--user NAME] [--lang LANG]
# --user runs it as NAME, a user the script adds, who installs the packages
# through sudo; --lang sets LANG (e.g. C) instead of leaving it unset.
# Needs root, debootstrap, and Debian's archive as this machine's apt knows
# it. Long: a first run downloads the packages and builds everything.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"

usage() {
  echo "usage: $0 FOLDER [--user NAME] [--lang LANG]" >&2
  exit 2
}
[ $# -ge 1 ] || usage
FOLDER="$1"
shift
user=""
lang=""
while [ $# -gt 0 ]; do
  case "$1" in
    --user) [ $# -ge 2 ] || usage; user="$2"; shift 2 ;;
    --lang) [ $# -ge 2 ] || usage; lang="$2"; shift 2 ;;
    *) usage ;;
  esac
done
[ "$(id -u)" -eq 0 ] || { echo "check-fresh-root: needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "check-fresh-root: apt-get install debootstrap" >&2; exit 1; }

mkdir -p "$FOLDER"
FOLDER="$(cd "$FOLDER" && pwd)"
CHROOT="$FOLDER/root"
# The mirror this machine's apt uses for Debian itself.
mirror="$({ grep -rshoE 'https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/ || true; } |
  sed -n '1{s/ //g;p}')"
mirror="${mirror:-http://deb.debian.org/debian}"

if [ ! -f "$CHROOT/etc/debian_version" ]; then
  echo "== debootstrap --variant=minbase bookworm from $mirror"
  debootstrap --variant=minbase bookworm "$CHROOT" "$mirror" >"$FOLDER/debootstrap.log" 2>&1 ||
    { tail -n 20 "$FOLDER/debootstrap.log" >&2; exit 1; }
  # As an installed Debian 12 has them: the point releases and security.
  cat >"$CHROOT/etc/apt/sources.list" <<EOF
deb ${mirror%/} bookworm main
deb ${mirror%/} bookworm-updates main
deb ${mirror%/}-security bookworm-security main
EOF
fi
cp /etc/resolv.conf "$CHROOT/etc/resolv.conf"

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
mount_in() { # TARGET MOUNT-OPTIONS...
  local target="$1"
  shift
  mkdir -p "$CHROOT$target"
  mount "$@" "$CHROOT$target"
  mounted+=("$CHROOT$target")
}
mount_in /proc -t proc proc
mount_in /sys -t sysfs sys
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs -o mode=1777 tmpfs

home=/root
if [ -n "$user" ]; then
  home="/home/$user"
  chroot "$CHROOT" id "$user" >/dev/null 2>&1 || chroot "$CHROOT" useradd --create-home --shell /bin/bash "$user"
  # A developer's machine: sudo without a password.
  if [ ! -x "$CHROOT/usr/bin/sudo" ]; then
    chroot "$CHROOT" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    chroot "$CHROOT" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends sudo >/dev/null
  fi
  echo "$user ALL=(ALL) NOPASSWD: ALL" >"$CHROOT/etc/sudoers.d/$user"
  chmod 440 "$CHROOT/etc/sudoers.d/$user"
fi

# The committed branch, cloned anew, as a developer would get it.
clone="$home/wireframe-lab"
rm -rf "${CHROOT:?}$clone"
git clone -q --branch "$(git -C "$ROOT" rev-parse --abbrev-ref HEAD)" "$ROOT" "$CHROOT$clone"
[ -z "$user" ] || chroot "$CHROOT" chown -R "$user:$user" "$clone"

echo "== ./test.sh in $CHROOT$clone as ${user:-root}, LANG ${lang:-unset} (log: $FOLDER/test.log)"
environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME="$home" USER="${user:-root}"
  LOGNAME="${user:-root}" TERM=dumb JOBS="${JOBS:-2}")
[ -z "$lang" ] || environment+=(LANG="$lang")
status=0
chroot --userspec="${user:-root}:${user:-root}" "$CHROOT" \
  env -i "${environment[@]}" bash -c 'cd "$HOME/wireframe-lab" && ./test.sh' </dev/null >"$FOLDER/test.log" 2>&1 ||
  status=$?
tail -n 30 "$FOLDER/test.log"
# Whatever the tests started must have ended with them.
left=()
for proc in /proc/[0-9]*; do
  [ "$(readlink "$proc/root" 2>/dev/null)" = "$CHROOT" ] && left+=("${proc#/proc/}")
done
if [ ${#left[@]} -gt 0 ]; then
  echo "check-fresh-root: the tests left these processes running; ending them:"
  ps -o pid,args -p "$(IFS=,; echo "${left[*]}")" || true
  kill "${left[@]}" 2>/dev/null || true
  [ "$status" -ne 0 ] || status=1
fi
echo "check-fresh-root: ./test.sh ended with status $status"
exit "$status"

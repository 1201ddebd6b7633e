#!/usr/bin/env bash
# Installs what building, running and testing the suite needs, with apt-get, only what is
# missing. Runs apt-get itself as root, and through sudo for any other user.
set -euo pipefail
packages=(g++ cmake make libncurses-dev libgtest-dev googletest libbenchmark-dev tmux
          clang libclang-rt-dev
          pkg-config libcairo2-dev libpango1.0-dev fonts-dejavu-core poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps.sh: these packages are missing: ${missing[*]}" >&2
    echo "install-deps.sh: installing them needs root; run this script as root, or install sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs what building, running and testing the suite needs, with apt-get, only what is missing.
set -euo pipefail
packages=(g++ cmake make libncurses-dev libgtest-dev googletest libbenchmark-dev tmux
          clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

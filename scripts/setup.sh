#!/usr/bin/env bash
# Shared set-up of ./qvn and ./test: install the Debian packages that are
# missing, then configure and build in build/ (or $QVN_BUILD_DIR).
set -euo pipefail
QVN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QVN_BUILD_DIR="${QVN_BUILD_DIR:-$QVN_ROOT/build}"

QVN_PACKAGES=(cmake g++ ninja-build qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation xdg-utils)

qvn_install_missing() {
  local missing=()
  for p in "${QVN_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

qvn_build() {
  local extra=()
  [ -n "${QVN_SANITIZE:-}" ] && extra+=("-DQVN_SANITIZE=ON")
  cmake -S "$QVN_ROOT" -B "$QVN_BUILD_DIR" -G Ninja "${extra[@]}" >/dev/null
  cmake --build "$QVN_BUILD_DIR" -j"$(nproc)"
}

qvn_install_missing
qvn_build

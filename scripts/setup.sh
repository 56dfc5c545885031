#!/usr/bin/env bash
# Shared set-up of ./qvn and ./test: install the Debian packages that are
# missing, then configure and build in build/ (or $QVN_BUILD_DIR): the
# targets of the array QVN_TARGETS when the caller sets it (./qvn: the tool
# alone), otherwise everything (./test).
set -euo pipefail
QVN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QVN_BUILD_DIR="${QVN_BUILD_DIR:-$QVN_ROOT/build}"
# The fuzz targets' clang build (./test); next to the main one by default.
QVN_FUZZ_BUILD_DIR="${QVN_FUZZ_BUILD_DIR:-$QVN_BUILD_DIR-fuzz}"

# clang and its runtime (libclang-rt-dev: libFuzzer and the sanitizers) build
# the fuzz targets; llvm brings llvm-symbolizer, which puts file and line
# into what a fuzzer or sanitizer reports.
QVN_PACKAGES=(cmake g++ ninja-build qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation xdg-utils
              clang libclang-rt-dev llvm)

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

# qvn_build [TARGET...]: configures, then builds the targets named, or all.
qvn_build() {
  local extra=() targets=()
  [ -n "${QVN_SANITIZE:-}" ] && extra+=("-DQVN_SANITIZE=ON")
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake -S "$QVN_ROOT" -B "$QVN_BUILD_DIR" -G Ninja "${extra[@]}" >/dev/null
  cmake --build "$QVN_BUILD_DIR" -j"$(nproc)" "${targets[@]}"
}

# The fuzz targets only (target qvn_fuzz), built by clang with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer; each run lasts
# QVN_FUZZ_SECONDS.
qvn_build_fuzz() {
  CXX=clang++ cmake -S "$QVN_ROOT" -B "$QVN_FUZZ_BUILD_DIR" -G Ninja -DQVN_FUZZ=ON \
    -DQVN_FUZZ_SECONDS="${QVN_FUZZ_SECONDS:-4}" >/dev/null
  cmake --build "$QVN_FUZZ_BUILD_DIR" -j"$(nproc)" --target qvn_fuzz
}

qvn_install_missing
qvn_build ${QVN_TARGETS[@]+"${QVN_TARGETS[@]}"}

#!/usr/bin/env bash
# Runs one test binary in a sealed environment: offscreen, private runtime dir,
# temporary config home and program folder, removed afterwards.
set -u
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/runtime" "$scratch/config" "$scratch/home" "$scratch/data"
chmod 0700 "$scratch/runtime"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data"
export VORNIC_HOME="$scratch/home/"
export QTWEBENGINE_DISABLE_SANDBOX=1
"$@"

#!/usr/bin/env bash
# Runs one test program with a folder of its own for the player's files
# (QUARVESK_HOME), removed after it, so no test sees what another left behind.
home=$(mktemp -d "${TMPDIR:-/tmp}/qv-home-XXXXXX") || exit 1
trap 'rm -rf "$home"' EXIT
QUARVESK_HOME=$home "$@"

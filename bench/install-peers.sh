#!/usr/bin/env bash
# Installs the interpreters the benchmarks compare against, from Debian's packages.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q time newlisp picolisp clisp emacs-nox guile-3.0 tinyscheme sbcl

#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless. A compiler warning stops the build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# The benchmarks are built too (not run), so that a change cannot leave them unbuildable unseen;
# they add targets only. Everything else is compiled as the start command compiles (tools/run.sh).
tools/build.sh -DQUORVANE_BENCH=ON -DQUORVANE_WERROR=ON
export QT_QPA_PLATFORM=offscreen
# As many tests at once as the build's jobs: a machine with little memory that limits the one
# limits the other.
cd build && ctest --output-on-failure -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

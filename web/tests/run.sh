#!/usr/bin/env bash
# Runs one browser test file of the web edition with node's test runner; 77 (skipped)
# when the edition's static folder or the test packages are not there.
set -u
here=$(cd "$(dirname "$0")" && pwd)
site=${TARNWICK_SITE:-$here/../../build-web/site}
if [ ! -f "$site/index.html" ]; then
  echo "skipped: no web edition in $site (make web)"; exit 77
fi
if [ ! -d "$here/node_modules/puppeteer-core" ]; then
  echo "skipped: the browser tests' packages are not installed (make web-deps)"; exit 77
fi
cd "$here" && exec node --test --test-reporter=spec "$1"

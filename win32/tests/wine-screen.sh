#!/usr/bin/env bash
# Runs a Windows test program under Wine in a fresh prefix on an Xvfb screen of its own.
exec /usr/bin/python3 "$(dirname "$0")/winesession.py" "$@"

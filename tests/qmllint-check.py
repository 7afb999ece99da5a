#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
"""qmllint on the shipped scene and its tests: passes when the only findings are accesses
to the two objects that the program gives the scene, which no linter can see."""
import json
import subprocess
import sys

ALLOWED = {"mainWidget", "audData"}
qmllint, files = sys.argv[1], sys.argv[2:]
out = subprocess.run([qmllint, "--json", "-", *files], capture_output=True, text=True).stdout
bad = 0
for report in json.loads(out)["files"]:
    text = open(report["filename"], encoding="utf-8").read()
    for w in report["warnings"]:
        name = text[w["charOffset"]:w["charOffset"] + w["length"]]
        if w["message"] == "Unqualified access" and name in ALLOWED:
            continue
        bad += 1
        print(f'{report["filename"]}:{w["line"]}:{w["column"]}: {w["type"]}: {w["message"]} ({name})')
print(f"qmllint: {bad} finding(s) beyond the two context objects")
sys.exit(1 if bad else 0)

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ostrel developers
# SPDX-License-Identifier: MIT
# Every relative link in the Markdown documents under DIR leads to a file
# there; prints the broken ones and fails, else prints how many it read.
#   doc-links.sh DIR WHAT      (WHAT: "the install", "the package", for the message)
set -eu
doc=$1
broken=$(find "$doc" -name '*.md' -print0 | xargs -0 -r sh -c '
    for md; do
        grep -o "](\([^)]*\))" "$md" | sed "s/^](//; s/)$//; s/#.*//" | grep -v -e "^\$" -e "^[a-z]*:" |
            while IFS= read -r target; do
                [ -e "$(dirname "$md")/$target" ] || printf " %s:%s" "${md#"$0/"}" "$target"
            done
    done' "$doc")
[ -z "$broken" ] || { echo "links to files $2 does not hold:$broken"; exit 1; }
echo "the documents' links: $(find "$doc" -name '*.md' | wc -l) documents, none broken"

#!/usr/bin/env bash
# Takes the README's pictures again on the demonstration database (build first):
# docs/main-window.png under a virtual X server of 1280x800, whose frame buffer
# is read straight from its file, and the ticket and report previews by their
# test programs, and order entry by its test program too (offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

build/src/velmora-newdb --demo "$work/vd.fdb"
: > "$work/single"
display=:$((50 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -fbdir "$work" -nolisten tcp -nocursor >/dev/null 2>&1 &
xvfb=$!
sleep 2
(cd "$work" && DISPLAY=$display exec "$root/build/src/velmora") >/dev/null 2>&1 &
app=$!
sleep 8
python3 - "$work/Xvfb_screen0" docs/main-window.png <<'PY'
# The frame buffer file is an XWD image (32 bits a pixel); written out as PNG.
import struct, sys, zlib
d = open(sys.argv[1], 'rb').read()
h = struct.unpack('>25I', d[:100])
header, width, height, lsb_first, bytes_per_line, colours = h[0], h[4], h[5], h[7] == 0, h[12], h[19]
start = header + colours * 12
rows = bytearray()
for y in range(height):
    line = d[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
    rows.append(0)
    for x in range(0, width * 4, 4):
        rows += bytes((line[x + 2], line[x + 1], line[x])) if lsb_first else line[x + 1:x + 4]
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
open(sys.argv[2], 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
                              + chunk(b'IDAT', zlib.compress(bytes(rows), 9)) + chunk(b'IEND', b''))
PY

export QT_QPA_PLATFORM=offscreen VELMORA_DOCS_DIR=$root/docs
build/tests/test_orders --gtest_filter='TicketDocs.*' >/dev/null # ticket preview and PDF, order entry
build/tests/test_reports --gtest_filter='ReportPreviewDocs.*' >/dev/null
echo "docs/main-window.png, ticket-preview.png, order-entry.png, report-preview.png written"

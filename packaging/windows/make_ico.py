#!/usr/bin/env python3
"""Packs the editor's icon PNGs (drawn by packaging/render_icons.cpp, in a Linux build's
icons/ folder) into packaging/windows/korvane.ico, the icon of the Windows programs and
their file types. An .ico may hold PNG images as they are (Windows Vista and later).

usage: make_ico.py ICONS_DIR OUT.ico      e.g. make_ico.py build/icons packaging/windows/korvane.ico
"""
import struct
import sys
from pathlib import Path

SIZES = [16, 24, 32, 48, 64, 128, 256]


def main() -> None:
    icons, out = Path(sys.argv[1]), Path(sys.argv[2])
    images = [(s, (icons / f"{s}x{s}" / "korvane.png").read_bytes()) for s in SIZES]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for size, png in images:
        # 0 stands for 256 in the one-byte width and height.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png),
                               offset + len(data))
        data += png
    out.write_bytes(header + entries + data)


if __name__ == "__main__":
    main()

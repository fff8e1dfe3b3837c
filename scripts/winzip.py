#!/usr/bin/env python3
"""Zip archives as Windows reads them.

  winzip.py pack ZIP FOLDER      packs FOLDER (the folder itself at the top)
  winzip.py unpack ZIP FOLDER    unpacks as Windows' own extraction does
  winzip.py check ZIP            fails unless every non-ASCII name is marked UTF-8

Windows' built-in extraction reads an entry's name as UTF-8 only when the
entry says so (general purpose bit 11); any other name is read in the OEM
code page (437 on an English Windows), which turns Japanese file names into
other ones. Python's zipfile sets the bit for every name that is not ASCII,
and reads names exactly as Windows does.
"""
import os
import sys
import zipfile

UTF8_FLAG = 0x800


def pack(archive, folder):
    folder = os.path.abspath(folder)
    top = os.path.dirname(folder)
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for here, dirs, files in os.walk(folder):
            dirs.sort()
            z.write(here, os.path.relpath(here, top))
            for name in sorted(files):
                path = os.path.join(here, name)
                z.write(path, os.path.relpath(path, top))


def unmarked(archive):
    with zipfile.ZipFile(archive) as z:
        return [i.filename for i in z.infolist()
                if not i.filename.isascii() and not i.flag_bits & UTF8_FLAG]


def main(argv):
    if len(argv) == 4 and argv[1] == "pack":
        pack(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == "unpack":
        with zipfile.ZipFile(argv[2]) as z:
            z.extractall(argv[3])
    elif len(argv) == 3 and argv[1] == "check":
        bad = unmarked(argv[2])
        for name in bad:
            print(f"{argv[2]}: {name}: a non-ASCII name without the UTF-8 flag", file=sys.stderr)
        return 1 if bad else 0
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


sys.exit(main(sys.argv))

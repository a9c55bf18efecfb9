#!/usr/bin/env python3
"""Tells whether a text a window shows comes from the language store (a file of the
store's texts in the user's language, one a line) or from Qt's own translations into
that language.

    known_text.py TEXTS_FILE LANGUAGE_CODE TEXT      exit 0 when known, 1 when not
"""
import sys


def main(texts_file, language, text):
    text = text.strip()
    with open(texts_file, encoding="utf-8", errors="replace") as f:
        if any(line.strip() == text for line in f):
            return 0
    # Qt's message files keep their texts in UTF-16, big-endian.
    try:
        with open("/usr/share/qt6/translations/qtbase_%s.qm" % language, "rb") as f:
            if text.encode("utf-16-be") in f.read():
                return 0
    except OSError:
        pass
    return 1


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))

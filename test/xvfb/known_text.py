#!/usr/bin/env python3
"""Tells whether a text a window shows comes from the language store (a file of the
store's texts in the user's language, one a line) or from Qt's own translations into
that language (qt_texts.py says which of those count).

    known_text.py TEXTS_FILE LANGUAGE_CODE TEXT      exit 0 when known, 1 when not
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from qt_texts import KnownTexts  # noqa: E402


def main(texts_file, language, text):
    return 0 if KnownTexts(texts_file, language).known(text.strip()) else 1


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/env python3
"""Checks what the windows showed (the program's dump of TARVIK_WINDOW_TEXTS, lines
"kind<TAB>name<TAB>text") against the language store's texts in the user's language and
Qt's own translations into it; prints one line a fault.

    window_texts.py TEXTS_FILE LANGUAGE_CODE DUMP_FILE FIRST_LINE

FIRST_LINE (from 1): the dump's lines before it were checked already. Texts that carry a
number, a single letter, a "*", a "/" or no letter at all are values or glyphs rather than
captions, as are the labels bound to data ("lDB..."), and Qt's own parts ("qt_...")
speak through Qt's translations.
A grid column ("column<TAB>FIELD FORM/GRID<TAB>title") is wrong when its title is its raw
field name. A drop-down list's item ("item<TAB>LIST<TAB>text") may be a record's value in
the user's language: it is wrong when it is neither known nor written in that language's
letters (an English item in a Ukrainian session).
A window is wrong when it is larger than its screen ("size<TAB>FORM<TAB>W H RW RH": the
window with its frame, the screen's room), and a button when its caption does not fit it
("cut<TAB>BUTTON<TAB>caption").
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from qt_texts import KnownTexts  # noqa: E402

RAW_FIELD = re.compile(r"^[A-Z][A-Z0-9_$]*$")


def is_value(kind, name, text):
    if any(c.isdigit() for c in text) or not any(c.isalpha() for c in text):
        return True
    # A single letter is a glyph ("x" clears, "v" scrolls down), a "*" a file pattern, a
    # "/" a path.
    if sum(1 for c in text if c.isalpha()) == 1 or "*" in text or "/" in text:
        return True
    if name.startswith("qt_") or name == "ProductName":
        return True
    # A label bound to data, or one the forms never translate ("..._NTR"), shows values.
    return kind == "label" and (name.startswith("lDB") or name.endswith("_NTR"))


def main(texts_file, language, dump_file, first_line):
    texts = KnownTexts(texts_file, language)
    faults = 0
    window = "?"
    with open(dump_file, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()[int(first_line) - 1:]
    seen = set()
    for line in lines:
        parts = line.split("\t", 2)
        if parts[0] == "window" and len(parts) == 3:
            window = parts[2]
            # An MDI window's title is no window of the window system's: it is read here.
            if window != "-" and not is_value("window", parts[1], window) and not texts.known(window):
                fault = "the window's title is not in the user's language"
                if (window, fault) not in seen:
                    seen.add((window, fault))
                    print("[%s] %s" % (window, fault))
                    faults += 1
            continue
        if len(parts) != 3:
            continue
        kind, name, text = parts
        if kind == "size":
            # "width height room-width room-height": the window with its frame on its screen.
            try:
                w, h, rw, rh = (int(v) for v in text.split())
            except ValueError:
                continue
            if w <= rw and h <= rh:
                continue
            fault = "the window is %dx%d, larger than the screen's %dx%d" % (w, h, rw, rh)
        elif kind == "cut":
            fault = "the caption of %s is cut: \"%s\"" % (name or "a button", text)
        elif kind in ("place", "origin", "field", "combo", "cell", "tabplace", "frame"):
            continue
        elif kind == "column":
            # "FIELD FORM/GRID": the column's field and where its titles are kept.
            field = name.split(" ", 1)[0]
            if text == field and RAW_FIELD.match(field):
                fault = "column %s has its field name for a title" % name
            elif not is_value(kind, name, text) and not texts.known(text):
                fault = "column %s: \"%s\" is not in the user's language" % (name, text)
            else:
                continue
        elif is_value(kind, name, text) or texts.known(text):
            continue
        elif kind == "item" and not texts.alien(text):
            continue
        else:
            fault = "%s %s: \"%s\" is not in the user's language" % (kind, name or "-", text)
        if (window, fault) in seen:
            continue
        seen.add((window, fault))
        print("[%s] %s" % (window, fault))
        faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))

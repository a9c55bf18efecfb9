#!/usr/bin/env python3
"""The walk's language check on a hand-written dump of a Ukrainian session: each case is
one text a window showed and whether the check must report it."""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
QT_UK = "/usr/share/qt6/translations/qtbase_uk.qm"

# The language store's texts in the user's language.
STORE = ["Замовлення", "Оплата", "Готівка", "OK", "Cancel"]

# kind, name, text, reported
CASES = [
    ("button", "btOrder", "Замовлення", False),
    ("label", "lSum", "Оплата:", False),
    ("button", "btOk", "OK", False),  # the store has it
    ("label", "lPrint", "Print", True),  # a key's name in Qt's file, not a caption
    ("button", "btExit", "Exit", True),
    ("button", "btCancel", "Cancel", True),  # an English caption registered in the store
    ("item", "cbKind", "Готівка", False),
    ("item", "cbKind", "Cash", True),  # an English item
    ("item", "cbWaiter", "Олена Петрівна", False),  # a record's value in the language's letters
    ("item", "cbPort", "COM1", False),  # a value
    ("button", "btClear", "x", False),  # a glyph
    ("item", "fileTypeCombo", "*.fbk", False),  # a file pattern
    ("item", "lookInCombo", "/tmp/run", False),  # a path
    ("column", "CNT F/dbg", "CNT", True),  # the field's name for a title
    ("place", "btExit", "100 200 80 30 Exit", False),  # where a button lies
    ("tabplace", "tsChecks", "360 12 70 24 Checks", False),  # where a tab lies
    ("frame", "frJOR_HT_CHECKS", "500 30 484 286", False),  # where a data frame lies
    ("size", "fTest", "1280 745 1366 768", False),  # inside the screen
    ("size", "fTest", "1280 800 1366 768", True),  # taller than the screen
    ("size", "fTest", "1400 700 1366 768", True),  # wider than the screen
    ("cut", "bbtRefuse", "Відмова", True),  # a caption wider than its button
]
if os.path.exists(QT_UK):
    CASES.append(("button", "btCancel", "&Скасувати", False))  # Qt's own translation


def faults(case):
    with tempfile.TemporaryDirectory() as d:
        texts = os.path.join(d, "texts.txt")
        dump = os.path.join(d, "dump.txt")
        with open(texts, "w", encoding="utf-8") as f:
            f.write("\n".join(STORE) + "\n")
        with open(dump, "w", encoding="utf-8") as f:
            f.write("window\tfTest\tЗамовлення\n%s\t%s\t%s\nend\n" % case[:3])
        run = subprocess.run([sys.executable, os.path.join(HERE, "window_texts.py"), texts, "uk", dump, "1"],
                             capture_output=True, text=True)
        return run.returncode, run.stdout


def main():
    wrong = 0
    for case in CASES:
        code, out = faults(case)
        if (code != 0) != case[3] or bool(out.strip()) != case[3]:
            print("FAIL: %s: reported %s, expected %s: %s" % (case[:3], code != 0, case[3], out.strip()))
            wrong += 1
    # A window's title goes through the same rule.
    with tempfile.TemporaryDirectory() as d:
        texts = os.path.join(d, "texts.txt")
        with open(texts, "w", encoding="utf-8") as f:
            f.write("\n".join(STORE) + "\n")
        for title, known in (("Оплата", True), ("Print", False)):
            code = subprocess.run([sys.executable, os.path.join(HERE, "known_text.py"), texts, "uk", title]).returncode
            if (code == 0) != known:
                print("FAIL: the title %s: known %s, expected %s" % (title, code == 0, known))
                wrong += 1
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())

"""What the walk accepts as a text in the user's language: the language store's texts
(a file of them, one a line) and the whole translations of Qt's own message file for
that language. Qt's file renders some texts in Latin letters even for a language that is
not written in them (key names such as "Print" or "Enter", paper sizes), and a window's
control that had no text in the store is registered there with its English caption: in
such a language a text in Latin letters only counts when it is an abbreviation ("OK",
"PLU", "PDF"), or it would let an untranslated caption pass.
"""
import struct

# Languages written in Cyrillic letters.
CYRILLIC = {"uk", "ru", "be", "bg", "sr", "mk", "kk"}


def bare(text):
    # A caption with its accelerator mark or a closing colon is the same caption,
    # and so is one with the arrows of a button that opens more ("Details >>").
    return text.replace("&", "").strip().rstrip(":").strip().rstrip("<>").strip().rstrip(".").strip()


def qm_translations(path):
    """The translations of a Qt message file (.qm), whole."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return set()
    found = set()
    pos = 16  # the file's magic number
    while pos + 5 <= len(data):
        tag = data[pos]
        length = struct.unpack(">I", data[pos + 1:pos + 5])[0]
        pos += 5
        if tag == 0x69:  # the messages
            block = data[pos:pos + length]
            i = 0
            while i < len(block):
                t = block[i]
                i += 1
                if t == 0x01:  # end of a message
                    continue
                if t == 0x05:  # obsolete: four bytes
                    i += 4
                    continue
                if t not in (0x03, 0x06, 0x07, 0x08):
                    break  # a tag this reader does not know: the rest is left
                n = struct.unpack(">I", block[i:i + 4])[0]
                i += 4
                if n == 0xFFFFFFFF:
                    continue
                if t == 0x03:  # a translation, in UTF-16
                    found.add(block[i:i + n].decode("utf-16-be", "replace"))
                i += n
        pos += length
    return found


def only_latin(text):
    letters = [c for c in text if c.isalpha()]
    return bool(letters) and all(c.isascii() for c in letters)


class KnownTexts:
    def __init__(self, texts_file, language):
        with open(texts_file, encoding="utf-8", errors="replace") as f:
            self.store = {bare(line) for line in f if line.strip()}
        self.latin_alien = language in CYRILLIC
        self.qt = {bare(t) for t in qm_translations("/usr/share/qt6/translations/qtbase_%s.qm" % language)}

    def known(self, text):
        b = bare(text)
        if self.alien(b):
            return False
        return b in self.store or b in self.qt

    def alien(self, text):
        """A text in Latin letters only, not an abbreviation, where the user's language is
        not written in them."""
        b = bare(text)
        return self.latin_alien and only_latin(b) and not all(c.isupper() for c in b if c.isalpha())

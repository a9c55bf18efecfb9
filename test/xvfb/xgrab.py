#!/usr/bin/env python3
"""Saves what the X screen shows, or the part of it a window covers, as a PNG file.

    xgrab.py OUT.png [WINDOW]

The pixels are read by one GetImage request of the root window, as the screen holds them
(a window's own contents where another lies over it are undefined). A window dump's tool
that puts the picture together window by window leaves some windows that lie over others
black.
"""
import ctypes
import struct
import sys
import zlib


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_char)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


def grab(window):
    """The screen's pixels (with a window: those where it lies) as (width, height, rows of RGB bytes)."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
        [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
    x.XGetImage.restype = ctypes.POINTER(XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                        ctypes.POINTER(ctypes.c_ulong)]
    display = x.XOpenDisplay(None)
    if not display:
        raise SystemExit("no X display")
    screen = x.XDefaultRootWindow(display)

    def geometry(w):
        root, left, top = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not x.XGetGeometry(display, w, ctypes.byref(root), ctypes.byref(left), ctypes.byref(top),
                              ctypes.byref(width), ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth)):
            raise SystemExit("no window 0x%x" % w)
        return width.value, height.value

    screenWidth, screenHeight = geometry(screen)
    left, top, width, height = 0, 0, screenWidth, screenHeight
    if window:
        # The part of the screen the window covers, with what lies over it, as the user sees it.
        width, height = geometry(window)
        sx, sy, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        x.XTranslateCoordinates(display, window, screen, 0, 0, ctypes.byref(sx), ctypes.byref(sy), ctypes.byref(child))
        left, top = max(sx.value, 0), max(sy.value, 0)
        width = min(sx.value + width, screenWidth) - left
        height = min(sy.value + height, screenHeight) - top
        if width <= 0 or height <= 0:
            raise SystemExit("window 0x%x lies off the screen" % window)
    found = x.XGetImage(display, screen, left, top, width, height, ALL_PLANES, Z_PIXMAP)
    if not found:
        raise SystemExit("the screen cannot be read")
    image = found.contents
    if image.bits_per_pixel not in (24, 32):
        raise SystemExit("only true-colour screens are read (%d bits a pixel)" % image.bits_per_pixel)
    step = image.bits_per_pixel // 8
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    masks = (image.red_mask, image.green_mask, image.blue_mask)

    def shift(mask):
        s = 0
        while mask and not mask & 1:
            mask >>= 1
            s += 1
        return s

    shifts = [shift(m) for m in masks]
    order = "little" if image.byte_order == 0 else "big"
    fast = step == 4 and order == "little" and masks == (0xFF0000, 0xFF00, 0xFF)
    rows = []
    for y in range(image.height):
        line = data[y * image.bytes_per_line:y * image.bytes_per_line + image.width * step]
        rgb = bytearray(image.width * 3)
        if fast:
            # Blue, green, red, pad: the common layout, copied by slices.
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        else:
            for i in range(image.width):
                v = int.from_bytes(line[i * step:(i + 1) * step], order)
                rgb[i * 3:i * 3 + 3] = bytes((v & m) >> s for m, s in zip(masks, shifts))
        rows.append(bytes(rgb))
    return image.width, image.height, rows


def png(width, height, rows):
    def chunk(kind, body):
        c = struct.pack(">I", len(body)) + kind + body
        return c + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + r for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main(dst, window):
    width, height, rows = grab(window)
    open(dst, "wb").write(png(width, height, rows))


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    main(sys.argv[1], int(sys.argv[2], 0) if len(sys.argv) == 3 else 0)

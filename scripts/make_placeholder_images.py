#!/usr/bin/env python3
"""Draws the simple placeholder images of the QML components (pure Python,
no imaging library): close crosses, chevrons, the drop-down arrow, the
spinner and the notification icons, at 1x, @2x and @3x where needed."""
import math, os, struct, sys, zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "qmlkit", "qml")

def png(path, w, h, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))

def render(size, shapes, color):
    """shapes: functions (x, y) in unit square -> coverage 0/1"""
    r, g, b = int(color[1:3], 16), int(color[3:5], 16), int(color[5:7], 16)
    ss = 4
    out = []
    for y in range(size):
        for x in range(size):
            hit = 0
            for sy in range(ss):
                for sx in range(ss):
                    u, v = (x + (sx + 0.5) / ss) / size, (y + (sy + 0.5) / ss) / size
                    if any(s(u, v) for s in shapes):
                        hit += 1
            out += [r, g, b, int(255 * hit / (ss * ss))]
    return out

def line(ax, ay, bx, by, w):
    return lambda u, v: seg_dist(u, v, ax, ay, bx, by) <= w / 2

def ring(cx, cy, rad, w, a0=0, a1=360):
    def f(u, v):
        d = math.hypot(u - cx, v - cy)
        if abs(d - rad) > w / 2:
            return False
        a = (math.degrees(math.atan2(v - cy, u - cx)) + 360) % 360
        return a0 <= a <= a1
    return f

def disc(cx, cy, rad):
    return lambda u, v: math.hypot(u - cx, v - cy) <= rad

def cross(w=0.1):
    return [line(0.3, 0.3, 0.7, 0.7, w), line(0.7, 0.3, 0.3, 0.7, w)]

def chevron(up, w=0.1):
    if up:
        return [line(0.3, 0.6, 0.5, 0.4, w), line(0.5, 0.4, 0.7, 0.6, w)]
    return [line(0.3, 0.4, 0.5, 0.6, w), line(0.5, 0.6, 0.7, 0.4, w)]

def scaled(base, name, shapes, color, scales=(1, 2, 3), size=31):
    for s in scales:
        suffix = "" if s == 1 else "@%dx" % s
        png(os.path.join(ROOT, base, name + suffix + ".png"), size * s, size * s, render(size * s, shapes, color))

STATES = {"": "#98A4B6", "-hovered": "#60799F", "-pressed": "#44618D", "-disabled": "#D0D7E2"}

def main():
    img = "qml_ui_components/img"
    for st, col in STATES.items():
        scaled(img + "/brander/close_btn", "close-31" + st, cross(), col)
        scaled(img + "/brander/chevron_btn", "chevron-up-31" + st, chevron(True), col)
        scaled(img + "/brander/chevron_btn", "chevron-down-31" + st, chevron(False), col)
    png(os.path.join(ROOT, img, "brander/dropdown-arrow_2x.png"), 32, 32,
        render(32, [line(0.25, 0.4, 0.5, 0.65, 0.12), line(0.5, 0.65, 0.75, 0.4, 0.12)], "#60799F"))
    png(os.path.join(ROOT, img, "ui/spinner-blue.png"), 64, 64, render(64, [ring(0.5, 0.5, 0.4, 0.1, 0, 270)], "#4A90E2"))
    types = {"info": "#4A90E2", "success": "#257148", "attention": "#AA7621", "error": "#9E4B4B"}
    marks = {"info": [line(0.5, 0.45, 0.5, 0.72, 0.1), disc(0.5, 0.3, 0.06)],
             "success": [line(0.32, 0.52, 0.45, 0.65, 0.1), line(0.45, 0.65, 0.7, 0.38, 0.1)],
             "attention": [line(0.5, 0.28, 0.5, 0.56, 0.1), disc(0.5, 0.7, 0.06)],
             "error": [line(0.36, 0.36, 0.64, 0.64, 0.1), line(0.64, 0.36, 0.36, 0.64, 0.1)]}
    notes = "qml_user_notifications/img"
    for t, col in types.items():
        png(os.path.join(ROOT, notes, "notification-%s-close@2x.png" % t), 32, 32, render(32, cross(0.12), col))
        png(os.path.join(ROOT, notes, "notification-%s-icon@2x.png" % t), 32, 32,
            render(32, [ring(0.5, 0.5, 0.4, 0.08)] + marks[t], col))

if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the simple placeholder images of the QML components and of the widget
windows (pure Python, no imaging library): close crosses, chevrons, the
drop-down arrow, the spinner and the notification icons, at 1x, @2x and @3x
where needed; the product icon and logo, the connection dialogs' icons and the
notification overlay's close button; and the images of the console's QML shell
(header, user menu, debug panel); the viewer's action bar and status icons."""
import math, os, struct, sys, zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "qmlkit", "qml")
WIDGETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "widgets")
CONSOLE_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "console", "qml", "img")
FILEMANAGER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "filemanager", "images")
SIGNALLING_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "signalling", "qml", "img")
VIEWER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "viewer", "window", "images")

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

class Canvas:
    """An RGBA picture painted in layers; shapes take coordinates in units of
    the picture's height, so circles stay round in wide pictures."""
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def _blend(self, i, color, a):
        r, g, b = (int(color[k:k + 2], 16) for k in (1, 3, 5))
        dst = self.px[i]
        out_a = a + dst[3] * (1 - a)
        if out_a > 0:
            for c, v in enumerate((r, g, b)):
                dst[c] = (v * a + dst[c] * dst[3] * (1 - a)) / out_a
        dst[3] = out_a

    def fill(self, shapes, color, box=(0.0, 0.0, None, 1.0), ss=4):
        x0, y0, x1, y1 = box
        x1 = self.w / self.h if x1 is None else x1
        for y in range(max(0, int(y0 * self.h)), min(self.h, int(math.ceil(y1 * self.h)))):
            for x in range(max(0, int(x0 * self.h)), min(self.w, int(math.ceil(x1 * self.h)))):
                hit = 0
                for sy in range(ss):
                    for sx in range(ss):
                        u, v = (x + (sx + 0.5) / ss) / self.h, (y + (sy + 0.5) / ss) / self.h
                        if any(f(u, v) for f in shapes):
                            hit += 1
                if hit:
                    self._blend(y * self.w + x, color, hit / (ss * ss))

    def rect(self, x0, y0, x1, y1, color):
        """An axis-aligned rectangle in pixels, with exact edge coverage."""
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            cy = min(y + 1, y1) - max(y, y0)
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                cover = cy * (min(x + 1, x1) - max(x, x0))
                if cover > 0:
                    self._blend(y * self.w + x, color, cover)

    def rgba(self):
        return [int(round(v)) if c < 3 else int(round(v * 255)) for p in self.px for c, v in enumerate(p)]

def rounded_box(x0, y0, x1, y1, rad):
    def f(u, v):
        if not (x0 <= u <= x1 and y0 <= v <= y1):
            return False
        cx, cy = min(max(u, x0 + rad), x1 - rad), min(max(v, y0 + rad), y1 - rad)
        return math.hypot(u - cx, v - cy) <= rad
    return f

def box(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1

# 5 x 7 capitals for the logo's word mark.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    " ": ["00000"] * 7,
}

def text(canvas, x, y, word, cell, color):
    for ch in word:
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    canvas.rect(x + col * cell, y + row * cell, x + (col + 1) * cell, y + (row + 1) * cell, color)
        x += 6 * cell
    return x

def product_mark(canvas, x0=0.0):
    """The product mark: a blue rounded tile with a white screen and stand."""
    canvas.fill([rounded_box(x0 + 0.04, 0.04, x0 + 0.96, 0.96, 0.2)], "#167CEA", (x0, 0, x0 + 1, 1))
    screen = [rounded_box(x0 + 0.22, 0.26, x0 + 0.78, 0.64, 0.05)]
    canvas.fill(screen, "#FFFFFF", (x0, 0, x0 + 1, 1))
    canvas.fill([box(x0 + 0.28, 0.32, x0 + 0.72, 0.58)], "#167CEA", (x0, 0, x0 + 1, 1))
    canvas.fill([box(x0 + 0.46, 0.64, x0 + 0.54, 0.72), rounded_box(x0 + 0.34, 0.71, x0 + 0.66, 0.77, 0.03)],
                "#FFFFFF", (x0, 0, x0 + 1, 1))

def ico(path, sizes):
    """A Windows icon of 32-bit BGRA bitmaps with an all-clear AND mask."""
    images = []
    for size in sizes:
        c = Canvas(size, size)
        product_mark(c)
        pixels = c.rgba()
        rows = []
        for y in reversed(range(size)):
            row = pixels[y * size * 4:(y + 1) * size * 4]
            rows.append(b"".join(bytes((row[i + 2], row[i + 1], row[i], row[i + 3])) for i in range(0, len(row), 4)))
        mask_row = ((size + 31) // 32) * 4
        data = (struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0) + b"".join(rows)
                + b"\x00" * (mask_row * size))
        images.append((size, data))
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, blobs = b"", b""
    for size, data in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset + len(blobs))
        blobs += data
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(header + entries + blobs)

def canvas_png(path, canvas):
    png(path, canvas.w, canvas.h, canvas.rgba())

def widget_images():
    images = os.path.join(WIDGETS, "images")
    ico(os.path.join(images, "hux.ico"), (16, 32))
    mark = Canvas(64, 64)
    product_mark(mark)
    canvas_png(os.path.join(images, "hux.png"), mark)
    logo = Canvas(386, 64)
    product_mark(logo)
    x = text(logo, 80, 6, "ORVANE", 5, "#1D3E61")
    text(logo, 81, 48, "REMOTE CONTROL", 2, "#4A90E2")
    canvas_png(os.path.join(images, "hux_logo.png"), logo)
    png(os.path.join(images, "close_status_window.png"), 12, 12, render(12, cross(0.14), "#A9ADB3"))
    screen = Canvas(36, 35)
    screen.fill([rounded_box(0.1, 0.14, 0.93, 0.72, 0.06)], "#FFFFFF")
    screen.fill([box(0.18, 0.22, 0.85, 0.64)], "#616870")
    screen.fill([box(0.46, 0.72, 0.57, 0.84), rounded_box(0.3, 0.82, 0.73, 0.9, 0.03)], "#FFFFFF")
    canvas_png(os.path.join(images, "remote-logo.png"), screen)
    folder = Canvas(36, 35)
    folder.fill([rounded_box(0.08, 0.2, 0.45, 0.36, 0.04), rounded_box(0.08, 0.28, 0.95, 0.84, 0.06)], "#FFFFFF")
    folder.fill([line(0.52, 0.42, 0.52, 0.72, 0.08), line(0.38, 0.54, 0.52, 0.4, 0.08), line(0.66, 0.54, 0.52, 0.4, 0.08)],
                "#616870")
    canvas_png(os.path.join(images, "HUX-File-Transfer-Icon.png"), folder)
    png(os.path.join(images, "remote-connection-arrow-up.png"), 20, 20, render(20, chevron(True, 0.12), "#FFFFFF"))
    png(os.path.join(images, "remote-connection-arrow-down.png"), 20, 20, render(20, chevron(False, 0.12), "#FFFFFF"))
    icons = os.path.join(WIDGETS, "confirm", "images")
    png(os.path.join(icons, "notification-close-btn@2x.png"), 32, 32, render(32, cross(0.1), "#FFFFFF"))
    png(os.path.join(icons, "notification-close-btn.png"), 16, 16, render(16, cross(0.12), "#FFFFFF"))

def console_images():
    def save(name, size, shapes, color):
        png(os.path.join(CONSOLE_ROOT, name), size, size, render(size, shapes, color))
    person = [disc(0.5, 0.36, 0.16), ring(0.5, 0.95, 0.36, 0.2, 180, 360)]
    save("hux-online-user.png", 44, person + [disc(0.8, 0.8, 0.12)], "#66FF80")
    save("hux-connecting.png", 44, person + [ring(0.8, 0.8, 0.1, 0.06)], "#FFD166")
    save("hux-offline-user.png", 44, person, "#C8D3E6")
    save("ui2/logo-48.png", 48, [ring(0.5, 0.5, 0.38, 0.12), disc(0.5, 0.5, 0.14)], "#FFFFFF")
    save("ui2/more.png", 32, [disc(0.25, 0.5, 0.07), disc(0.5, 0.5, 0.07), disc(0.75, 0.5, 0.07)], "#FFFFFF")
    menu = "#5A6B85"
    save("brander/about.png", 48, [ring(0.5, 0.5, 0.22, 0.05), disc(0.5, 0.38, 0.03),
                                   line(0.5, 0.47, 0.5, 0.63, 0.05)], menu)
    save("brander/logout.png", 48, [line(0.3, 0.3, 0.3, 0.7, 0.05), line(0.3, 0.3, 0.45, 0.3, 0.05),
                                    line(0.3, 0.7, 0.45, 0.7, 0.05), line(0.45, 0.5, 0.72, 0.5, 0.05),
                                    line(0.62, 0.4, 0.72, 0.5, 0.05), line(0.62, 0.6, 0.72, 0.5, 0.05)], menu)
    save("brander/exit.png", 48, [ring(0.5, 0.53, 0.2, 0.05, 300, 360), ring(0.5, 0.53, 0.2, 0.05, 0, 240),
                                  line(0.5, 0.28, 0.5, 0.5, 0.05)], menu)
    teeth = [line(0.5 + 0.3 * math.cos(a), 0.5 + 0.3 * math.sin(a), 0.5 + 0.4 * math.cos(a),
                  0.5 + 0.4 * math.sin(a), 0.1) for a in [i * math.pi / 4 for i in range(8)]]
    save("brander/settings-icon-selected@2x.png", 64, [ring(0.5, 0.5, 0.24, 0.12)] + teeth, menu)
    save("brander/dropdown-arrow_2x.png", 32, [line(0.25, 0.4, 0.5, 0.65, 0.12),
                                               line(0.5, 0.65, 0.75, 0.4, 0.12)], "#FFFFFF")
    save("brander/delete_item_btn@2x.png", 32, cross(0.12), "#9E4B4B")
    dev = "#4A5568"
    save("dev/group-links-icon-24.png", 24, [ring(0.35, 0.5, 0.16, 0.1), ring(0.65, 0.5, 0.16, 0.1)], dev)
    save("dev/roles-icon-24.png", 24, person, dev)
    save("dev/access-icon-24.png", 24, [ring(0.5, 0.38, 0.16, 0.1, 180, 360), box(0.25, 0.45, 0.75, 0.85)], dev)
    save("dev/company-icon-24.png", 24, [box(0.2, 0.25, 0.55, 0.85), box(0.6, 0.45, 0.8, 0.85)], dev)
    save("dev/group-icon-24.png", 24, [disc(0.3, 0.35, 0.12), disc(0.7, 0.35, 0.12), disc(0.5, 0.7, 0.12)], dev)
    save("dev/test-icon-24.png", 24, [line(0.4, 0.2, 0.4, 0.5, 0.1), line(0.6, 0.2, 0.6, 0.5, 0.1),
                                      line(0.4, 0.5, 0.25, 0.8, 0.1), line(0.6, 0.5, 0.75, 0.8, 0.1),
                                      line(0.25, 0.8, 0.75, 0.8, 0.1)], "#8A6D00")

def polygon(points):
    """Even-odd fill of a closed polygon in unit coordinates."""
    def f(u, v):
        inside = False
        for i in range(len(points)):
            (ax, ay), (bx, by) = points[i], points[i - 1]
            if (ay > v) != (by > v) and u < (bx - ax) * (v - ay) / (by - ay) + ax:
                inside = not inside
        return inside
    return f

def star(cx=0.5, cy=0.53, outer=0.42, inner=0.17):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts

def outline(points, w):
    return [line(points[i - 1][0], points[i - 1][1], points[i][0], points[i][1], w) for i in range(len(points))]

def filemanager_images():
    """The file manager window's icons: file list, panel header and bars,
    session states, and the path bar's rows."""
    def save(name, size, shapes, color, scales=(1,)):
        for s in scales:
            suffix = "" if s == 1 else "@%dx" % s
            base, ext = os.path.splitext(name)
            png(os.path.join(FILEMANAGER, base + suffix + ext), size * s, size * s, render(size * s, shapes, color))
    def layered(name, size, layers):
        c = Canvas(size, size)
        for shapes, color in layers:
            c.fill(shapes, color)
        canvas_png(os.path.join(FILEMANAGER, name), c)
    folder = [rounded_box(0.06, 0.18, 0.46, 0.36, 0.05), rounded_box(0.06, 0.28, 0.94, 0.84, 0.07)]
    layered("mac-icon-folder-osx@2x.png", 32, [(folder, "#5AA4F0"), ([box(0.06, 0.36, 0.94, 0.4)], "#8CC2F7")])
    page = [polygon([(0.2, 0.06), (0.62, 0.06), (0.82, 0.26), (0.82, 0.94), (0.2, 0.94)])]
    layered("mac-icon-file-osx@2x.png", 32, [(page, "#C9D3DF"), ([polygon([(0.62, 0.06), (0.82, 0.26), (0.62, 0.26)])], "#A3B1C2"),
                                               ([line(0.3, 0.5, 0.72, 0.5, 0.05), line(0.3, 0.64, 0.72, 0.64, 0.05),
                                                 line(0.3, 0.78, 0.6, 0.78, 0.05)], "#FFFFFF")])
    monitor = [rounded_box(0.08, 0.14, 0.92, 0.7, 0.06)]
    stand = [box(0.44, 0.7, 0.56, 0.82), rounded_box(0.28, 0.8, 0.72, 0.88, 0.03)]
    layered("computer-icon.png", 48, [(monitor + stand, "#1D3E61"), ([box(0.14, 0.2, 0.86, 0.64)], "#9CC8F5")])
    layered("remote-computer-icon.png", 48, [(monitor + stand, "#1D3E61"), ([box(0.14, 0.2, 0.86, 0.64)], "#9CC8F5"),
                                             ([line(0.3, 0.42, 0.7, 0.42, 0.06), line(0.58, 0.32, 0.7, 0.42, 0.06),
                                               line(0.58, 0.52, 0.7, 0.42, 0.06)], "#167CEA")])
    save("session-disconnect.png", 24, [line(0.38, 0.25, 0.38, 0.75, 0.12), line(0.62, 0.25, 0.62, 0.75, 0.12)], "#4E9DF4")
    save("session-renew.png", 24, [ring(0.5, 0.5, 0.3, 0.1, 40, 330), line(0.8, 0.28, 0.8, 0.52, 0.1),
                                   line(0.8, 0.52, 0.58, 0.52, 0.1)], "#FFFFFF")
    white = "#FFFFFF"
    save("Home.png", 24, [polygon([(0.5, 0.16), (0.86, 0.5), (0.76, 0.5), (0.76, 0.84), (0.58, 0.84), (0.58, 0.62),
                                   (0.42, 0.62), (0.42, 0.84), (0.24, 0.84), (0.24, 0.5), (0.14, 0.5)])], white)
    save("level-up.png", 24, [line(0.5, 0.2, 0.5, 0.8, 0.1), line(0.28, 0.42, 0.5, 0.2, 0.1), line(0.72, 0.42, 0.5, 0.2, 0.1)],
         white)
    save("step-back.png", 24, [line(0.2, 0.5, 0.8, 0.5, 0.1), line(0.42, 0.28, 0.2, 0.5, 0.1), line(0.42, 0.72, 0.2, 0.5, 0.1)],
         white)
    save("Refresh.png", 24, [ring(0.5, 0.5, 0.3, 0.1, 40, 330), line(0.8, 0.28, 0.8, 0.52, 0.1),
                             line(0.8, 0.52, 0.58, 0.52, 0.1)], white)
    png(os.path.join(FILEMANAGER, "favorite@2x.png"), 56, 56, render(56, outline(star(), 0.06), white))
    png(os.path.join(FILEMANAGER, "favorite-filled@2x.png"), 56, 56, render(56, [polygon(star())], "#FFD04A"))
    dark = "#1D3E61"
    save("folder-add.png", 24, [rounded_box(0.08, 0.22, 0.42, 0.36, 0.04), rounded_box(0.08, 0.3, 0.92, 0.82, 0.06)], "#5AA4F0")
    save("folder-rename.png", 24, [line(0.24, 0.76, 0.72, 0.28, 0.14), line(0.18, 0.84, 0.26, 0.84, 0.08)], dark)
    save("rubbish.png", 24, [box(0.26, 0.32, 0.74, 0.86), box(0.18, 0.22, 0.82, 0.28), box(0.4, 0.14, 0.6, 0.22)], dark)
    png(os.path.join(FILEMANAGER, "spinner-blue.png"), 32, 32, render(32, [ring(0.5, 0.5, 0.38, 0.12, 0, 270)], "#4A90E2"))
    png(os.path.join(FILEMANAGER, "tree-arrow-down.png"), 16, 16, render(16, chevron(False, 0.12), "#04284F"))
    png(os.path.join(FILEMANAGER, "tree-arrow-up.png"), 16, 16, render(16, chevron(True, 0.12), "#04284F"))
    states = {
        "initializing": ([ring(0.5, 0.5, 0.36, 0.08), line(0.5, 0.5, 0.5, 0.28, 0.08), line(0.5, 0.5, 0.66, 0.6, 0.08)], "#FFAA00"),
        "approving": ([disc(0.5, 0.36, 0.16), ring(0.5, 0.95, 0.36, 0.16, 180, 360)], "#FFAA00"),
        "suspending": ([ring(0.5, 0.5, 0.38, 0.08), line(0.42, 0.34, 0.42, 0.66, 0.1), line(0.58, 0.34, 0.58, 0.66, 0.1)], "#FFAA00"),
        "suspended": ([disc(0.5, 0.5, 0.4)], "#EE475C"),
        "resuming": ([ring(0.5, 0.5, 0.34, 0.1, 40, 330), line(0.8, 0.26, 0.8, 0.52, 0.1), line(0.8, 0.52, 0.56, 0.52, 0.1)], "#FFAA00"),
        "closed": ([ring(0.5, 0.5, 0.38, 0.08)] + cross(0.08), "#EE475C"),
        "connection-error": ([polygon([(0.5, 0.12), (0.9, 0.84), (0.1, 0.84)])], "#EE475C"),
    }
    for name, (shapes, color) in states.items():
        save(name + ".png", 48, shapes, color, scales=(1, 2))
    pause = [box(0.4, 0.36, 0.46, 0.64), box(0.54, 0.36, 0.6, 0.64)]
    layered("suspended.png", 48, [(states["suspended"][0], "#EE475C"), (pause, white)])
    c = Canvas(96, 96)
    c.fill(states["suspended"][0], "#EE475C")
    c.fill(pause, white)
    canvas_png(os.path.join(FILEMANAGER, "suspended@2x.png"), c)
    for size in (48, 96):
        c = Canvas(size, size)
        c.fill(states["connection-error"][0], "#EE475C")
        c.fill([line(0.5, 0.36, 0.5, 0.62, 0.08), disc(0.5, 0.73, 0.05)], white)
        canvas_png(os.path.join(FILEMANAGER, "connection-error%s.png" % ("" if size == 48 else "@2x")), c)
    save("edit.png", 20, [line(0.24, 0.76, 0.72, 0.28, 0.14), line(0.18, 0.84, 0.28, 0.84, 0.08)], "#4A90E2")
    save("favorite-blue-filled.png", 20, [polygon(star())], "#4A90E2")
    save("logical-drive copy.png", 20, [rounded_box(0.1, 0.3, 0.9, 0.7, 0.08)], "#5A6B85")

def company_tree_images():
    """The company tree of the device page: its top bar, search field, node
    type icons and expander arrows."""
    def save(name, size, shapes, color):
        png(os.path.join(SIGNALLING_ROOT, "ui2", name), size, size, render(size, shapes, color))
    white, blue = "#FFFFFF", "#327FEA"
    save("tree-back-arrow.png", 24, [line(0.2, 0.5, 0.8, 0.5, 0.1), line(0.45, 0.25, 0.2, 0.5, 0.1),
                                     line(0.45, 0.75, 0.2, 0.5, 0.1)], white)
    save("reload.png", 24, [ring(0.5, 0.5, 0.3, 0.1, 40, 330), line(0.8, 0.28, 0.8, 0.52, 0.1),
                            line(0.8, 0.52, 0.58, 0.52, 0.1)], white)
    save("loupe.png", 24, [ring(0.42, 0.42, 0.24, 0.1), line(0.6, 0.6, 0.82, 0.82, 0.12)], white)
    save("erase.png", 16, [ring(0.5, 0.5, 0.42, 0.1)] + cross(0.12), white)
    save("tree-show-all-new.png", 20, [box(0.1, 0.1, 0.42, 0.42), box(0.58, 0.1, 0.9, 0.42),
                                       box(0.1, 0.58, 0.42, 0.9), box(0.58, 0.58, 0.9, 0.9)], blue)
    save("tree-company-new.png", 20, [box(0.14, 0.2, 0.56, 0.9), box(0.62, 0.44, 0.86, 0.9)], blue)
    save("tree-device-group-new.png", 20, [rounded_box(0.1, 0.18, 0.9, 0.66, 0.06),
                                           box(0.44, 0.66, 0.56, 0.78), box(0.28, 0.78, 0.72, 0.86)], blue)
    save("tree-arrow-up.png", 16, chevron(True, 0.12), "#04284F")
    save("tree-arrow-down.png", 16, chevron(False, 0.12), "#04284F")

def device_page_images():
    """The device page: its search row and breadcrumb, the device rows'
    system and status icons, the tool buttons and the takeover spinner."""
    def save(name, size, shapes, color):
        png(os.path.join(SIGNALLING_ROOT, name), size, size, render(size, shapes, color))
    blue, grey, white = "#327FEA", "#C4C8CE", "#FFFFFF"
    save("ui2/cross.png", 24, cross(0.1), white)
    save("ui2/tree-view.png", 24, [disc(0.22, 0.25, 0.08), line(0.22, 0.25, 0.22, 0.75, 0.06),
                                   line(0.22, 0.5, 0.5, 0.5, 0.06), line(0.22, 0.75, 0.5, 0.75, 0.06),
                                   line(0.4, 0.25, 0.85, 0.25, 0.08), line(0.6, 0.5, 0.85, 0.5, 0.08),
                                   line(0.6, 0.75, 0.85, 0.75, 0.08)], blue)
    # ui2/reload, ui2/loupe and ui2/erase are the company tree's; the page tints them.
    save("ui/loupe.png", 24, [ring(0.42, 0.42, 0.22, 0.08), line(0.58, 0.58, 0.82, 0.82, 0.1)], white)
    save("ui/close-16.png", 16, cross(0.12), white)
    statuses = {"offline": [disc(0.5, 0.5, 0.4)], "online-user-not-logged": [ring(0.5, 0.5, 0.32, 0.16)],
                "online-user-is-logged": [disc(0.5, 0.5, 0.4)], "online-session-in-progress": [disc(0.5, 0.5, 0.4)],
                "online-error": [disc(0.5, 0.5, 0.4)]}
    colors = {"offline": "#A0A4AA", "online-session-in-progress": blue, "online-error": "#E94B4B"}
    for name, shapes in statuses.items():
        save("brander/%s.png" % name, 16, shapes, colors.get(name, "#4BCF88"))
    save("brander/takeover-spiner.png", 16, [ring(0.5, 0.5, 0.36, 0.14, 0, 270)], blue)
    systems = {
        "windows": ([box(0.2, 0.2, 0.48, 0.48), box(0.52, 0.2, 0.8, 0.48), box(0.2, 0.52, 0.48, 0.8),
                     box(0.52, 0.52, 0.8, 0.8)], "#0A74DA"),
        "apple": ([disc(0.5, 0.58, 0.26), disc(0.58, 0.24, 0.08)], "#4A4F57"),
        "android": ([ring(0.5, 0.44, 0.2, 0.4, 180, 360), rounded_box(0.3, 0.48, 0.7, 0.8, 0.05),
                     line(0.38, 0.2, 0.32, 0.12, 0.04), line(0.62, 0.2, 0.68, 0.12, 0.04)], "#3DBB6E"),
    }
    for name, (shapes, color) in systems.items():
        save("brander/%s-online.png" % name, 48, shapes, color)
        save("brander/%s-offline.png" % name, 48, shapes, grey)
    folder = [rounded_box(0.2, 0.3, 0.45, 0.4, 0.03), rounded_box(0.2, 0.36, 0.8, 0.74, 0.05)]
    arrow = [line(0.5, 0.45, 0.5, 0.66, 0.05), line(0.41, 0.55, 0.5, 0.45, 0.05), line(0.59, 0.55, 0.5, 0.45, 0.05)]
    def layered(name, layers):
        c = Canvas(48, 48)
        for shapes, color in layers:
            c.fill(shapes, color)
        canvas_png(os.path.join(SIGNALLING_ROOT, name), c)
    monitor = [rounded_box(0.2, 0.26, 0.8, 0.64, 0.04), box(0.46, 0.64, 0.54, 0.72),
               rounded_box(0.36, 0.71, 0.64, 0.76, 0.02)]
    pointer = [polygon([(0.44, 0.34), (0.62, 0.46), (0.53, 0.48), (0.58, 0.57), (0.54, 0.59), (0.49, 0.5),
                        (0.44, 0.55)])]
    for suffix, color in (("", blue), ("_disabled", grey)):
        layered("brander/file-transfer%s.png" % suffix, [(folder, color), (arrow, white)])
    for suffix, color in (("enable", blue), ("disabled", grey)):
        layered("brander/takeover-%s.png" % suffix, [(monitor, color), (pointer, white)])

def gif(path, size, frames, color, delay_cs=8):
    """An animated GIF of coverage frames (lists of 0..1 per pixel) in one
    colour over transparency, 16 levels; LZW written uncompressed (a clear
    code before the table would grow), which every decoder reads."""
    r, g, b = (int(color[k:k + 2], 16) for k in (1, 3, 5))
    palette = b"".join(bytes((int(255 - (255 - r) * i / 15), int(255 - (255 - g) * i / 15),
                              int(255 - (255 - b) * i / 15))) for i in range(16))
    def lzw(indices):
        clear, end, bits, acc, nbits, out = 16, 17, 5, 0, 0, bytearray()
        def put(code):
            nonlocal acc, nbits
            acc |= code << nbits
            nbits += bits
            while nbits >= 8:
                out.append(acc & 0xFF)
                acc >>= 8
                nbits -= 8
        for k, index in enumerate(indices):
            if k % 14 == 0:
                put(clear)
            put(index)
        put(end)
        if nbits:
            out.append(acc & 0xFF)
        return b"".join(bytes((len(out[i:i + 255]),)) + bytes(out[i:i + 255]) for i in range(0, len(out), 255)) + b"\0"
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF3, 0, 0) + palette)
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        data += b"\x21\xF9\x04\x09" + struct.pack("<H", delay_cs) + b"\x00\x00"
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0) + b"\x04"
        data += lzw([int(round(c * 15)) for c in frame])
    data += b"\x3B"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(bytes(data))

def viewer_images():
    """The viewer's action bar (light on its dark bar) and menus, and the
    status bar's accessibility icons."""
    light, grey, green, red = "#E6E7E8", "#8A8F96", "#4BCF88", "#E94B4B"
    def save(name, shapes, color=light, size=32):
        png(os.path.join(VIEWER, name), size, size, render(size, shapes, color))
    w = 0.06
    monitor = outline([(0.2, 0.26), (0.8, 0.26), (0.8, 0.64), (0.2, 0.64)], w) + [line(0.5, 0.64, 0.5, 0.74, w),
               line(0.36, 0.75, 0.64, 0.75, w)]
    def small_monitor(x, y, s):
        return outline([(x, y), (x + s, y), (x + s, y + 0.7 * s), (x, y + 0.7 * s)], w)
    speaker = [polygon([(0.2, 0.42), (0.32, 0.42), (0.48, 0.28), (0.48, 0.72), (0.32, 0.58), (0.2, 0.58)])]
    corners = []
    for (cx, cy, dx, dy) in ((0.22, 0.22, 1, 1), (0.78, 0.22, -1, 1), (0.22, 0.78, 1, -1), (0.78, 0.78, -1, -1)):
        corners += [line(cx, cy, cx + 0.18 * dx, cy, w), line(cx, cy, cx, cy + 0.18 * dy, w)]
    arrows_out = [line(0.3, 0.3, 0.7, 0.7, w), line(0.7, 0.3, 0.3, 0.7, w)]
    gear = [ring(0.5, 0.5, 0.16, 0.08)] + [line(0.5 + 0.2 * math.cos(a), 0.5 + 0.2 * math.sin(a),
                                                   0.5 + 0.3 * math.cos(a), 0.5 + 0.3 * math.sin(a), 0.09)
                                              for a in (k * math.pi / 4 for k in range(8))]
    question = [ring(0.5, 0.5, 0.3, w), ring(0.5, 0.43, 0.09, w, 180, 360), ring(0.5, 0.43, 0.09, w, 0, 90),
                line(0.5, 0.52, 0.5, 0.58, w), disc(0.5, 0.66, 0.035)]
    pin = [disc(0.5, 0.34, 0.12), line(0.34, 0.5, 0.66, 0.5, w), line(0.5, 0.5, 0.5, 0.8, w)]
    save("action_bar/icon-draggable-dots.png", [disc(x, y, 0.04) for x in (0.42, 0.58) for y in (0.34, 0.5, 0.66)], grey)
    save("action_bar/icon-full-screen.png", corners)
    save("action_bar/icon-actions.png", [disc(0.5, 0.5, 0.06), ring(0.5, 0.5, 0.26, w),
                                         line(0.5, 0.14, 0.5, 0.3, w), line(0.5, 0.7, 0.5, 0.86, w)])
    save("action_bar/icon-view.png", [ring(0.5, 0.5, 0.1, w), ring(0.5, 0.72, 0.34, w, 215, 325),
                                      ring(0.5, 0.28, 0.34, w, 35, 145)])
    save("action_bar/icon-multimonitor.png", small_monitor(0.14, 0.3, 0.36) + small_monitor(0.5, 0.42, 0.36))
    save("action_bar/icon-volume.png", speaker + [ring(0.48, 0.5, 0.14, w, 300, 360), ring(0.48, 0.5, 0.14, w, 0, 60),
                                                  ring(0.48, 0.5, 0.26, w, 300, 360), ring(0.48, 0.5, 0.26, w, 0, 60)])
    save("action_bar/icon-volume-mute.png", speaker + [line(0.58, 0.4, 0.78, 0.6, w), line(0.78, 0.4, 0.58, 0.6, w)])
    save("action_bar/icon-setting.png", gear)
    save("action_bar/icon-help.png", question)
    save("action_bar/icon-help-gray.png", question, grey)
    save("action_bar/icon-pin-panel.png", pin)
    save("action_bar/icon-unpin-panel.png", pin + [line(0.24, 0.76, 0.76, 0.24, w)])
    save("action_bar/icon-expand-panel.png", chevron(False, w))
    save("action_bar/icon-collapse-panel.png", chevron(True, w))
    save("action_bar/icon-optimal-fit-collapse.png", corners + [disc(0.5, 0.5, 0.08)])
    keyboard = outline([(0.16, 0.32), (0.84, 0.32), (0.84, 0.68), (0.16, 0.68)], w)
    keys = [disc(x, 0.44, 0.035) for x in (0.3, 0.43, 0.57, 0.7)] + [line(0.34, 0.57, 0.66, 0.57, w)]
    save("action_bar/icon-send-ctrl-alt-del.png", keyboard + keys)
    clipboard = outline([(0.28, 0.24), (0.72, 0.24), (0.72, 0.82), (0.28, 0.82)], w)
    save("action_bar/icon-send-clipboard-as-keys.png", clipboard + [box(0.4, 0.18, 0.6, 0.28),
         line(0.36, 0.44, 0.64, 0.44, w), line(0.36, 0.56, 0.64, 0.56, w), line(0.36, 0.68, 0.54, 0.68, w)])
    save("action_bar/icon-lock-computer.png", [box(0.3, 0.46, 0.7, 0.8), ring(0.5, 0.46, 0.14, w, 180, 360),
                                               line(0.36, 0.46, 0.36, 0.38, w), line(0.64, 0.46, 0.64, 0.38, w)])
    save("action_bar/icon-best-fit.png", monitor + [disc(0.5, 0.45, 0.08)])
    save("action_bar/icon-scaled.png", monitor + [line(0.36, 0.52, 0.64, 0.36, w)])
    save("action_bar/icon-original.png", monitor + [box(0.4, 0.38, 0.6, 0.52)])
    save("action_bar/icon-monitor.png", monitor)
    save("action_bar/icon-show-all-monitors.png", small_monitor(0.14, 0.3, 0.36) + small_monitor(0.5, 0.42, 0.36)
         + [disc(0.32, 0.42, 0.05), disc(0.68, 0.55, 0.05)])
    save("action_bar/icon-show-next-monitor.png", monitor + [line(0.4, 0.45, 0.6, 0.45, w), line(0.52, 0.38, 0.6, 0.45, w),
                                                             line(0.52, 0.52, 0.6, 0.45, w)])
    # The menus' mark of the entry in effect, drawn at the entry's right end.
    save("action_bar/icon-current-selected.png", [line(0.34, 0.52, 0.46, 0.64, 0.08), line(0.46, 0.64, 0.68, 0.38, 0.08)])
    save("remote_accessible.png", [disc(0.5, 0.5, 0.36)], green, 16)
    save("remote_not_accessible.png", [disc(0.5, 0.5, 0.36)], red, 16)
    # The spinner while the session starts: a quarter arc going round.
    frames = []
    for k in range(12):
        a0 = k * 30
        pixels = render(48, [ring(0.5, 0.5, 0.36, 0.1, a0, a0 + 90), ring(0.5, 0.5, 0.36, 0.1, a0 - 360, a0 - 270)],
                        "#FFFFFF")
        frames.append([pixels[i * 4 + 3] / 255 for i in range(48 * 48)])
    gif(os.path.join(VIEWER, "loading.gif"), 48, frames, "#327FEA")

if __name__ == "__main__":
    main()
    widget_images()
    console_images()
    filemanager_images()
    company_tree_images()
    device_page_images()
    viewer_images()

#!/usr/bin/env python3
"""Writes the skin's SVG sources, resources/bitmaps/<number>.svg.

The window is one 720 x 540 picture (bitmap 129) with image buttons laid on
it. Every button image repeats the part of the background it covers, drawn
in window coordinates through its viewBox, so a button's edges meet the
background pixel for pixel at any device pixel ratio. Glyphs are drawn once
on a 32-unit grid and scaled to the big buttons, the form buttons and the
16 x 15 menu images, so the whole set shares one line style.

Run it after changing the design; the SVGs it writes are the sources the
build compiles in.
"""

import pathlib
import sys

FONT = "DejaVu Sans"

# Palette (see the skin's design notes).
ACCENT = "#6E99EE"
ACCENT_DARK = "#3B66BB"
ACCENT_DEEP = "#083388"
ACCENT_LIGHT = "#D1E0FC"
ACCENT_PALE = "#A1CCEE"
PALE_FILL = "#D5E0F0"
TITLE_TEXT = "#000014"
FRAME = "#A9B9D6"
FRAME_DARK = "#8498BF"
GLYPH_STROKE = ACCENT_DARK

# Gradients shared by the background and every button drawn over it, all in
# window coordinates (userSpaceOnUse) so that a button repeats them exactly.
GRADIENTS = {
    "body": ((0, 0, 0, 540), [(0, "#F2F6FC"), (1, "#E1E9F5")]),
    "title": ((0, 1, 0, 22), [(0, "#FFFFFF"), (1, "#D9E2EF")]),
    "menubar": ((0, 22, 0, 40), [(0, "#FAFCFF"), (1, "#EDF2FA")]),
    "shelf": ((0, 41, 0, 109), [(0, "#FFFFFF"), (1, "#EDF2FA")]),
    "strip": ((0, 442, 0, 534), [(0, "#DAE3F2"), (1, "#E4EBF6")]),
    "bezel": ((0, 42, 0, 190), [(0, "#3A455B"), (1, "#1A202C")]),
    "deck": ((0, 189, 0, 257), [(0, "#FAFCFF"), (1, "#E7EEF9")]),
}


def linear(gid, x1, y1, x2, y2, stops, units="userSpaceOnUse"):
    body = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" gradientUnits="{units}" '
            f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{body}</linearGradient>')


def gradient_defs(body):
    """The gradients `body` refers to, shared ones in window coordinates and
    local ones over their shape's bounding box."""
    used = lambda g: f"url(#{g})" in body
    return ("".join(linear(g, *coords, stops) for g, (coords, stops) in GRADIENTS.items() if used(g))
            + "".join(linear(g, 0, 0, 0, 1, stops, "objectBoundingBox")
                      for g, stops in LOCAL_GRADIENTS.items() if used(g)))


# Local gradients of faces and glyphs (objectBoundingBox, vertical).
LOCAL_GRADIENTS = {
    "faceHover": [(0, "#FFFFFF"), (1, "#EEF4FF")],
    "facePressed": [(0, "#CFDBF1"), (1, "#DEE7F6")],
    "faceNormal": [(0, "#FFFFFF"), (1, "#E9EFF9")],
    "faceClose": [(0, "#EE6B5E"), (1, "#D0463A")],
    "glyphFill": [(0, "#FFFFFF"), (1, ACCENT_LIGHT)],
    "glyphAccent": [(0, "#8DB0F3"), (1, ACCENT_DARK)],
    "tube": [(0, "#9DBBF5"), (0.5, ACCENT), (1, ACCENT_DARK)],
    "groove": [(0, "#BFCDE6"), (1, "#DCE5F4")],
    "thumb": [(0, "#FFFFFF"), (1, "#DCE6F7")],
    "thumbActive": [(0, "#9DBBF5"), (1, ACCENT_DARK)],
    "header": [(0, "#FFFFFF"), (1, "#DCE4F0")],
    "icon": [(0, "#8FB4F6"), (1, "#2E5AB4")],
}


def svg(width, height, body, view=None):
    view = view or (0, 0, width, height)
    vb = " ".join(str(v) for v in view)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{vb}">\n<defs>{gradient_defs(body)}</defs>\n{body}\n</svg>\n')


def text(x, y, label, size=11, weight="normal", anchor="middle", color=TITLE_TEXT):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{color}">{label}</text>')


def rect(x, y, w, h, fill="none", stroke="none", rx=0, sw=1, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}" {extra}/>')


def line(x1, y1, x2, y2, stroke, sw=1, extra=""):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
            f'stroke-width="{sw}" {extra}/>')


# ---------------------------------------------------------------- background

class Background:
    """The window picture as a list of parts, each with its bounding box, so a
    button can repeat just the parts under it."""

    def __init__(self):
        self.parts = []

    def add(self, box, element):
        self.parts.append((box, element))

    def under(self, x0, y0, x1, y1):
        return "".join(e for (a, b, c, d), e in self.parts
                       if a < x1 and c > x0 and b < y1 and d > y0)


def build_background():
    bg = Background()
    add = bg.add
    add((0, 0, 720, 540), rect(0, 0, 720, 540, "url(#body)"))
    # Title strip: the program paints the maker's name and the title on it.
    add((0, 0, 720, 22), rect(0, 0, 720, 22, "url(#title)"))
    add((0, 0, 720, 2), rect(0, 0, 720, 2, ACCENT))
    add((0, 21, 720, 22), line(0, 21.5, 720, 21.5, "#B3C1D9"))
    # Menu strip.
    add((0, 22, 720, 41), rect(0, 22, 720, 19, "url(#menubar)"))
    add((0, 40, 720, 41), line(0, 40.5, 720, 40.5, "#CBD6E8"))
    # Toolbar shelf under the seven big buttons.
    add((8, 41, 512, 110), rect(8.5, 41.5, 502, 67, "url(#shelf)", "#C4D1E7", rx=4)
        + line(12, 107.5, 507, 107.5, "#FFFFFF", extra='stroke-opacity="0.8"'))
    # File list: a recessed frame just outside the list's rectangle.
    add((11, 109, 509, 441), recessed_frame(14, 112, 506, 438))
    # Bottom strip: profile, output folder and progress.
    add((8, 442, 512, 535), rect(8.5, 442.5, 502, 91, "url(#strip)", "#B6C5DF", rx=4)
        + line(12, 443.5, 507, 443.5, "#C7D3E7"))
    for y, label in ((463.5, "Profile"), (487, "Output"), (522, "Progress")):
        add((16, y - 10, 80, y + 3), text(18, y, label, anchor="start"))
    # The profile box stands 8 pixels taller than its place: the closed box's height.
    add((78, 446, 424, 473), field_frame(81, 449, 421, 470))
    add((81, 472, 417, 494), field_frame(84, 475, 414, 491))
    for top in (510, 520):
        add((78, top - 3, 423, top + 9), field_frame(81, top, 420, top + 6, rx=2))
    # Player: a dark screen bezel over a light control deck.
    add((515, 41, 713, 258), player_card())
    # Profile panel.
    add((514, 263, 712, 510), recessed_frame(518, 267, 708, 506))
    # Window border last, so it stays on top of everything at the edges.
    add((0, 0, 720, 540), rect(0.5, 0.5, 719, 539, "none", "#7F95BF"))
    return bg


def recessed_frame(l, t, r, b):
    """A sunken frame around the control rectangle (l, t, r, b)."""
    return (rect(l - 2.5, t - 2.5, r - l + 5, b - t + 5, "none", "#FFFFFF", rx=3,
                 extra='stroke-opacity="0.9"')
            + rect(l - 1.5, t - 1.5, r - l + 3, b - t + 3, "#FFFFFF", FRAME_DARK, rx=2)
            + line(l - 1, t - 0.5, r + 1, t - 0.5, "#6F84AE"))


def field_frame(l, t, r, b, rx=1.5):
    return rect(l - 0.5, t - 0.5, r - l + 1, b - t + 1, "#FFFFFF", FRAME_DARK, rx=rx)


def player_card():
    return (rect(515.5, 41.5, 196, 215, "url(#deck)", FRAME, rx=4)
            + f'<path d="M516,189 V46 a4,4 0 0 1 4,-4 H707 a4,4 0 0 1 4,4 V189 Z" fill="url(#bezel)"/>'
            + line(520, 42.5, 707, 42.5, "#5B6780")
            + rect(519.5, 47.5, 187, 139, "#000102", "#0C1018")
            + line(516, 189.5, 711, 189.5, "#B5C3DC"))


BACKGROUND = build_background()


# -------------------------------------------------------------------- glyphs
# Each glyph is drawn on a 32 x 32 grid; `detail` is False for the 16 x 15
# menu images, which leave small decorations out.

def page(x=7, fill="url(#glyphFill)"):
    return (f'<path d="M{x},4 H{x + 13} L{x + 19},10 V28 H{x} Z" fill="{fill}" '
            f'stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>'
            f'<path d="M{x + 13},4 V10 H{x + 19}" fill="none" stroke="{GLYPH_STROKE}" '
            f'stroke-linejoin="round"/>')


def badge(sign, detail):
    """A round plus or minus badge on the lower right; larger on the small
    images, where it must still read at a glance."""
    c, r, arm, width = (24, 7.2, 4, 2.6) if detail else (23, 8.8, 5, 3.6)
    bars = f"M{c - arm},{c} H{c + arm}" + (f" M{c},{c - arm} V{c + arm}" if sign == "+" else "")
    return (f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#icon)" stroke="#FFFFFF" stroke-width="1.4"/>'
            f'<path d="{bars}" stroke="#FFFFFF" stroke-width="{width}" stroke-linecap="round"/>')


def video_page(detail):
    play = f'<path d="M12.5,12 L20,16.5 L12.5,21 Z" fill="{ACCENT}" stroke="{GLYPH_STROKE}" stroke-linejoin="round" stroke-width="1"/>'
    return page() + play


def glyph_add(detail):
    return video_page(detail) + badge("+", detail)


def glyph_sub(detail):
    return video_page(detail) + badge("-", detail)


def glyph_clear(detail):
    ribs = ("" if not detail else
            f'<path d="M13,13 V24 M16,13 V24 M19,13 V24" stroke="{ACCENT}" stroke-linecap="round"/>')
    return (f'<path d="M8,9 L10,28 H22 L24,9" fill="url(#glyphFill)" stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>'
            f'<path d="M5,9 H27" stroke="{GLYPH_STROKE}" stroke-linecap="round"/>'
            f'<path d="M12,9 V5 H20 V9" fill="none" stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>'
            + ribs)


def glyph_convert(detail):
    arcs = (f'<path d="M24.5,11 A10,10 0 0 0 6.2,14" fill="none" stroke="{GLYPH_STROKE}" stroke-linecap="round"/>'
            f'<path d="M7.5,21 A10,10 0 0 0 25.8,18" fill="none" stroke="{GLYPH_STROKE}" stroke-linecap="round"/>'
            f'<path d="M27.5,5.5 L27,13.5 L19.5,11.5 Z" fill="{ACCENT}" stroke="{GLYPH_STROKE}" stroke-linejoin="round" stroke-width="1"/>'
            f'<path d="M4.5,26.5 L5,18.5 L12.5,20.5 Z" fill="{ACCENT}" stroke="{GLYPH_STROKE}" stroke-linejoin="round" stroke-width="1"/>')
    if detail:
        arcs += f'<path d="M13.5,11.5 L20.5,16 L13.5,20.5 Z" fill="{ACCENT}"/>'
    return arcs


def glyph_stop_round(detail):
    return (f'<circle cx="16" cy="16" r="12.5" fill="url(#glyphFill)" stroke="{GLYPH_STROKE}"/>'
            f'<rect x="11" y="11" width="10" height="10" rx="1.5" fill="url(#icon)"/>')


def glyph_disc(detail):
    shine = ("" if not detail else
             '<path d="M9.5,12.5 A7.5,7.5 0 0 1 13,8.9" fill="none" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round"/>'
             '<path d="M22.5,19.5 A7.5,7.5 0 0 1 19,23.1" fill="none" stroke="#FFFFFF" stroke-width="1.6" stroke-linecap="round"/>')
    return (f'<circle cx="16" cy="16" r="12.5" fill="{ACCENT_LIGHT}" stroke="{GLYPH_STROKE}"/>'
            f'<circle cx="16" cy="16" r="8" fill="{ACCENT_PALE}" fill-opacity="0.7"/>'
            + shine +
            f'<circle cx="16" cy="16" r="3.2" fill="#FFFFFF" stroke="{GLYPH_STROKE}"/>')


def glyph_globe(detail):
    lines = (f'<ellipse cx="16" cy="16" rx="5.2" ry="12.5" fill="none" stroke="{GLYPH_STROKE}"/>'
             f'<path d="M3.5,16 H28.5" stroke="{GLYPH_STROKE}"/>')
    if detail:
        lines += f'<path d="M6,9.5 H26 M6,22.5 H26" stroke="{GLYPH_STROKE}" stroke-width="1.2"/>'
    return (f'<circle cx="16" cy="16" r="12.5" fill="url(#glyphFill)" stroke="{GLYPH_STROKE}"/>' + lines)


def glyph_mail(detail):
    return (f'<rect x="3.5" y="7.5" width="25" height="17" rx="2" fill="url(#glyphFill)" stroke="{GLYPH_STROKE}"/>'
            f'<path d="M4.5,9 L16,18 L27.5,9" fill="none" stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>')


def glyph_new(detail):
    return page(x=6.5) + f'<path d="M11,16.5 H21 M11,21.5 H18" stroke="{ACCENT}" stroke-linecap="round"/>'


def glyph_open(detail):
    return (f'<path d="M3.5,26.5 V7.5 H11.5 L14,10.5 H24.5 V14" fill="{ACCENT_LIGHT}" stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>'
            f'<path d="M3.5,26.5 L8,14.5 H29 L24.5,26.5 Z" fill="url(#icon)" stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>')


def glyph_save(detail):
    return (f'<path d="M4.5,6.5 A2,2 0 0 1 6.5,4.5 H23.5 L27.5,8.5 V25.5 A2,2 0 0 1 25.5,27.5 H6.5 A2,2 0 0 1 4.5,25.5 Z" fill="url(#icon)" stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>'
            f'<rect x="10" y="5" width="11" height="7" fill="#FFFFFF" stroke="{GLYPH_STROKE}" stroke-width="1"/>'
            f'<rect x="9" y="17" width="14" height="10" rx="1" fill="#FFFFFF"/>')


def glyph_profile(detail):
    knobs = ((11, 9), (21, 16), (14, 23))
    rows = "".join(f'<path d="M4.5,{y} H27.5" stroke="{GLYPH_STROKE}" stroke-linecap="round"/>' for _, y in knobs)
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="3.3" fill="{ACCENT}" stroke="{GLYPH_STROKE}"/>' for x, y in knobs)
    return rows + dots


def glyph_info(detail):
    return (f'<circle cx="16" cy="16" r="12.5" fill="url(#glyphFill)" stroke="{GLYPH_STROKE}"/>'
            f'<circle cx="16" cy="9.8" r="2" fill="{GLYPH_STROKE}"/>'
            f'<path d="M16,14.5 V23.5" stroke="{GLYPH_STROKE}" stroke-width="3.2" stroke-linecap="round"/>')


def glyph_rename(detail):
    return (f'<path d="M4.5,27.5 H27.5" stroke="{ACCENT}" stroke-linecap="round"/>'
            f'<path d="M7,24.5 L8,19 L21,6 L25.5,10.5 L12.5,23.5 Z" fill="url(#icon)" stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>'
            f'<path d="M18.5,8.5 L23,13" stroke="{GLYPH_STROKE}"/>')


def glyph_folder_out(detail):
    return (f'<path d="M3.5,26.5 V6.5 H11.5 L14.5,9.5 H28.5 V26.5 Z" fill="{ACCENT_LIGHT}" stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>'
            f'<path d="M10,18.5 H22 M17.5,13.5 L22.5,18.5 L17.5,23.5" fill="none" stroke="{ACCENT_DARK}" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>')


def glyph_overwrite(detail):
    back = (f'<path d="M11.5,2.5 H22.5 L27.5,7.5 V22.5 H11.5 Z" fill="{ACCENT_LIGHT}" '
            f'stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>')
    front = (f'<path d="M4.5,9.5 H15.5 L20.5,14.5 V29.5 H4.5 Z" fill="url(#glyphFill)" '
             f'stroke="{GLYPH_STROKE}" stroke-linejoin="round"/>'
             f'<path d="M8.5,19.5 H16.5 M8.5,24.5 H14.5" stroke="{ACCENT}" stroke-linecap="round"/>')
    return back + front


def glyph_play(detail):
    return (f'<path d="M9.5,5.5 L26.5,16 L9.5,26.5 Z" fill="url(#icon)" stroke="{GLYPH_STROKE}" '
            f'stroke-linejoin="round"/>')


def glyph_stop_square(detail):
    return f'<rect x="7.5" y="7.5" width="17" height="17" rx="2.5" fill="url(#icon)" stroke="{GLYPH_STROKE}"/>'


def glyph_help(detail):
    return (f'<circle cx="16" cy="16" r="12.5" fill="url(#glyphFill)" stroke="{GLYPH_STROKE}"/>'
            f'<path d="M11.8,12.6 A4.4,4.2 0 1 1 17.6,16.6 C16.5,17.2 16,17.9 16,19.6" fill="none" '
            f'stroke="{GLYPH_STROKE}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="16" cy="24" r="1.9" fill="{GLYPH_STROKE}"/>')


def place(glyph, x, y, size, stroke, detail=True):
    """The 32-unit glyph scaled into a size x size box at (x, y), drawing its
    strokes `stroke` pixels wide."""
    k = size / 32
    return (f'<g transform="translate({x},{y}) scale({k:.5f})" stroke-width="{stroke / k:.3f}">'
            f'{glyph(detail)}</g>')


# Transport symbols: solid shapes on a 20 x 20 grid centred in the button.
def transport(kind, cx, cy, color):
    shapes = {
        "play": [f"M{cx - 5},{cy - 7} L{cx + 7},{cy} L{cx - 5},{cy + 7} Z"],
        "stop": [f"M{cx - 6},{cy - 6} H{cx + 6} V{cy + 6} H{cx - 6} Z"],
        "pause": [f"M{cx - 6},{cy - 7} H{cx - 1.5} V{cy + 7} H{cx - 6} Z",
                  f"M{cx + 1.5},{cy - 7} H{cx + 6} V{cy + 7} H{cx + 1.5} Z"],
        "previous": [f"M{cx - 7},{cy - 7} H{cx - 3.5} V{cy + 7} H{cx - 7} Z",
                     f"M{cx + 7},{cy - 7} L{cx - 3.5},{cy} L{cx + 7},{cy + 7} Z"],
        "next": [f"M{cx + 7},{cy - 7} H{cx + 3.5} V{cy + 7} H{cx + 7} Z",
                 f"M{cx - 7},{cy - 7} L{cx + 3.5},{cy} L{cx - 7},{cy + 7} Z"],
    }
    # Triangles get a thin stroke to round their points; bars and squares
    # sit on whole pixels and stay crisp without one.
    return "".join(f'<path d="{d}" fill="{color}"'
                   + (f' stroke="{color}" stroke-width="1.2" stroke-linejoin="round"' if " L" in d else "")
                   + '/>' for d in shapes[kind])


# ------------------------------------------------------------------- buttons

NORMAL, HOVER, PRESSED = "normal", "hover", "pressed"


def face(x, y, w, h, state, rx=4, resting=False):
    """The button face in a state: hover lifts it with a soft accent glow,
    pressed sinks it; `resting` buttons show a face in the normal state too."""
    if state == HOVER:
        return (rect(x - 1, y - 1, w + 2, h + 2, "none", ACCENT, rx + 1, 2, 'stroke-opacity="0.22"')
                + rect(x, y, w, h, "url(#faceHover)", ACCENT, rx))
    if state == PRESSED:
        return (rect(x, y, w, h, "url(#facePressed)", ACCENT_DARK, rx, extra='stroke-opacity="0.75"')
                + line(x + 1.5, y + 1, x + w - 1.5, y + 1, "#B4C4E2"))
    if resting:
        return (rect(x, y, w, h, "url(#faceNormal)", FRAME, rx)
                + line(x + 1.5, y + 1, x + w - 1.5, y + 1, "#FFFFFF"))
    return ""


def shifted(state, content):
    return f'<g transform="translate(1,1)">{content}</g>' if state == PRESSED else content


def button_svg(box, state, content, rx=4, resting=False, inset=(2, 2, 2, 2), close=False):
    l, t, r, b = box
    il, it, ir, ib = inset
    fx, fy, fw, fh = l + il + 0.5, t + it + 0.5, r - l - il - ir - 1, b - t - it - ib - 1
    if close and state == HOVER:
        surface = rect(fx, fy, fw, fh, "url(#faceClose)", "#B8382D", rx)
    else:
        surface = face(fx, fy, fw, fh, state, rx, resting)
    body = BACKGROUND.under(l, t, r, b) + surface + shifted(state, content)
    return svg(r - l, b - t, body, (l, t, r - l, b - t))


def menu_button(box, label):
    l, t, r, b = box
    cx = (l + r) / 2
    return lambda state: button_svg(box, state, text(cx, t + 11, label), rx=3, inset=(0, 0, 0, 0))


def big_button(box, label, glyph):
    l, t, r, b = box
    cx = (l + r) / 2
    content = place(glyph, (l + r - 32) // 2, t + 8, 32, 2) + text(cx, t + 56, label, weight="bold")
    return lambda state: button_svg(box, state, content)


def form_button(box, label, glyph, inset=(1, 1, 1, 1)):
    l, t, r, b = box
    il, _, ir, _ = inset
    cx = (l + il + r - ir) / 2
    cy = (t + b) / 2
    width = 15 + 4 + 6.6 * len(label)
    x = int(cx - width / 2)
    content = place(glyph, x, cy - 7.5, 15, 1.4, detail=False) + text(x + 19, cy + 4, label, anchor="start")
    return lambda state: button_svg(box, state, content, rx=3, resting=True, inset=inset)


def transport_button(box, kind):
    l, t, r, b = box
    cx, cy = (l + r) // 2, (t + b) // 2

    def draw(state):
        color = ACCENT_DEEP if state == HOVER else ACCENT_DARK
        return button_svg(box, state, transport(kind, cx, cy, color), rx=4, inset=(2, 2, 2, 2))
    return draw


def window_button(box, kind):
    l, t, r, b = box
    cx, cy = (l + r) // 2, (t + b) // 2

    def draw(state):
        color = "#FFFFFF" if (kind == "close" and state == HOVER) else "#33415C"
        if kind == "close":
            mark = (f'<path d="M{cx - 3.5},{cy - 3.5} L{cx + 3.5},{cy + 3.5} M{cx + 3.5},{cy - 3.5} '
                    f'L{cx - 3.5},{cy + 3.5}" stroke="{color}" stroke-width="1.6" stroke-linecap="round"/>')
        else:
            mark = line(cx - 4, cy + 3, cx + 4, cy + 3, color, 2)
        return button_svg(box, state, mark, rx=3, inset=(0, 0, 0, 0), close=kind == "close")
    return draw


# Every image button of the window: its rectangle and its images by state.
BUTTONS = [
    # (rectangle, {state: number}, drawing)
    ((13, 24, 40, 38), {NORMAL: 135, PRESSED: 139, HOVER: 136}, menu_button, ("File",)),
    ((48, 24, 77, 38), {NORMAL: 141, PRESSED: 142, HOVER: 140}, menu_button, ("Edit",)),
    ((84, 24, 134, 38), {NORMAL: 151, PRESSED: 152, HOVER: 150}, menu_button, ("Settings",)),
    ((144, 24, 175, 38), {NORMAL: 154, PRESSED: 155, HOVER: 153}, menu_button, ("Play",)),
    ((180, 24, 228, 38), {NORMAL: 157, PRESSED: 158, HOVER: 156}, menu_button, ("Convert",)),
    ((237, 24, 268, 38), {NORMAL: 160, PRESSED: 161, HOVER: 159}, menu_button, ("Help",)),
    ((656, 3, 675, 18), {NORMAL: 197, HOVER: 196}, window_button, ("minimise",)),
    ((696, 2, 713, 18), {NORMAL: 195, HOVER: 194}, window_button, ("close",)),
    ((26, 42, 88, 106), {NORMAL: 138, PRESSED: 149, HOVER: 137}, big_button, ("Add", glyph_add)),
    ((88, 42, 154, 106), {NORMAL: 163, PRESSED: 164, HOVER: 162}, big_button, ("Sub", glyph_sub)),
    ((154, 42, 219, 106), {NORMAL: 166, PRESSED: 169, HOVER: 168}, big_button, ("Clear", glyph_clear)),
    ((219, 42, 284, 106), {NORMAL: 170, PRESSED: 167, HOVER: 165}, big_button, ("Convert", glyph_convert)),
    ((284, 42, 349, 106), {NORMAL: 172, PRESSED: 173, HOVER: 171}, big_button, ("Stop", glyph_stop_round)),
    ((349, 42, 415, 106), {NORMAL: 175, PRESSED: 176, HOVER: 174}, big_button, ("dvd", glyph_disc)),
    ((415, 42, 481, 106), {NORMAL: 177, PRESSED: 178, HOVER: 179}, big_button, ("website", glyph_globe)),
    ((527, 191, 560, 220), {NORMAL: 181, HOVER: 180}, transport_button, ("play",)),
    ((527, 191, 560, 220), {NORMAL: 228, HOVER: 229}, transport_button, ("pause",)),
    ((560, 191, 596, 220), {NORMAL: 183, HOVER: 182}, transport_button, ("stop",)),
    ((596, 191, 633, 220), {NORMAL: 185, HOVER: 184}, transport_button, ("previous",)),
    ((633, 191, 670, 220), {NORMAL: 187, HOVER: 186}, transport_button, ("next",)),
    ((426, 445, 501, 470), {NORMAL: 189, HOVER: 188}, form_button, ("Save As", glyph_save)),
    ((426, 470, 501, 496), {NORMAL: 191, HOVER: 190}, form_button, ("Browse", glyph_open)),
    ((435, 506, 511, 530), {NORMAL: 193, HOVER: 1017}, form_button,
     ("Cancel", glyph_stop_round, (1, 1, 5, 1))),
]

MENU_IMAGES = {
    245: glyph_mail, 246: glyph_new, 247: glyph_open, 248: glyph_save,
    249: glyph_add, 250: glyph_sub, 251: glyph_clear, 252: glyph_disc,
    253: glyph_profile, 254: glyph_info, 255: glyph_rename, 256: glyph_folder_out,
    257: glyph_overwrite, 258: glyph_play, 259: glyph_stop_square, 260: glyph_convert,
    261: glyph_stop_round, 262: glyph_help, 263: glyph_globe,
}


# ------------------------------------------------------------- small bitmaps

SLIDER = (528, 222, 697, 233)   # the position slider's rectangle
GROOVE_TOP, GROOVE_HEIGHT = 225.5, 4


def slider_channel(active):
    l, t, r, b = SLIDER
    fill = "url(#tube)" if active else "url(#groove)"
    stroke = ACCENT_DARK if active else FRAME_DARK
    body = (BACKGROUND.under(l, t, r, b)
            + rect(l + 1.5, GROOVE_TOP, r - l - 3, GROOVE_HEIGHT, fill, stroke, rx=2,
                   extra='stroke-opacity="0.8"'))
    return svg(r - l, b - t, body, (l, t, r - l, b - t))


def slider_thumb(active):
    fill = "url(#thumbActive)" if active else "url(#thumb)"
    body = (f'<circle cx="4.5" cy="4.5" r="4" fill="{fill}" stroke="{ACCENT_DARK}"/>'
            + ('' if active else f'<circle cx="4.5" cy="4.5" r="1.3" fill="{ACCENT}"/>'))
    return svg(9, 9, body)


def combo_arrow():
    # The combo box squeezes it into its button, so the triangle fills it.
    return svg(13, 13, rect(0, 0, 13, 13, "#FFFFFF")
               + '<path d="M1.5,2.5 H11.5 L6.5,11 Z" fill="#33415C" stroke="#33415C" '
                 'stroke-width="0.8" stroke-linejoin="round"/>')


def header_strip():
    return svg(137, 17, rect(0, 0, 137, 17, "url(#header)")
               + line(0, 0.5, 137, 0.5, "#FFFFFF") + line(0, 16.5, 137, 16.5, "#A7B6CF"))


def row_cell():
    return svg(1, 20, "")


def menu_image(glyph):
    return svg(16, 15, place(glyph, 0.5, 0, 15, 1.3, detail=False))


def application_icon():
    body = (rect(2, 2, 60, 60, "url(#icon)", rx=13)
            + rect(2.5, 2.5, 59, 59, "none", "#FFFFFF", rx=12.5, extra='stroke-opacity="0.35"')
            + '<path d="M48,20 A19,19 0 0 0 14.5,22" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'
            + '<path d="M16,44 A19,19 0 0 0 49.5,42" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'
            + '<path d="M52,10 L51.5,25 L38,21 Z" fill="#FFFFFF"/>'
            + '<path d="M12,54 L12.5,39 L26,43 Z" fill="#FFFFFF"/>'
            + '<path d="M26,22 L42,32 L26,42 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="2" stroke-linejoin="round"/>')
    return svg(64, 64, body)


def all_bitmaps():
    out = {129: svg(720, 540, BACKGROUND.under(0, 0, 720, 540))}
    for box, numbers, kind, args in BUTTONS:
        draw = kind(box, *args)
        for state, number in numbers.items():
            out[number] = draw(state)
    for number, glyph in MENU_IMAGES.items():
        out[number] = menu_image(glyph)
    out.update({
        128: application_icon(),
        130: slider_thumb(True), 131: slider_channel(False),
        132: slider_channel(True), 133: slider_thumb(False),
        134: combo_arrow(), 224: header_strip(), 227: row_cell(),
    })
    return out


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parents[2] / "resources" / "bitmaps")
    root.mkdir(parents=True, exist_ok=True)
    for number, source in sorted(all_bitmaps().items()):
        (root / f"{number}.svg").write_text(source)


if __name__ == "__main__":
    main()

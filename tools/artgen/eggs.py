#!/usr/bin/env python3
"""Writes the egg pictures of the three farms: ten colours per farm, one design each.

The output is committed under assets/UI/Art/Egg; run this again only to change the eggs:
    python3 tools/artgen/eggs.py
"""
import math
import os

OUTLINE = "#5A3A22"
SIZE = 128

# (body, shade, accent) from plain white through pastels to the gold egg of line 9.
COLOURS = [
    ("#FFFFFF", "#E4DCCD", "#C9BBA4"),
    ("#FFF1D6", "#EBD2A4", "#D3B27A"),
    ("#EBC697", "#CF9F6A", "#A8763F"),
    ("#FBCBCD", "#E9A0A7", "#D9707D"),
    ("#FDC08A", "#F0975A", "#DD742C"),
    ("#FCEBA4", "#EACB62", "#D9A93A"),
    ("#D2EDBC", "#A2CF84", "#6FAE4F"),
    ("#C8E6F6", "#8FC3E2", "#5A9FCD"),
    ("#DED0F3", "#B49DDA", "#8E74C4"),
    ("#F8CF4E", "#E29C1F", "#C97A12"),
]


def bezier(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u**3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t**3 * d
                 for a, b, c, d in zip(p0, p1, p2, p3))


class Egg:
    """An egg outline: pointed top, widest a little below the middle."""

    def __init__(self, cx, top, bottom, half_width, widest=0.6):
        self.cx, self.top, self.bottom, self.w = cx, top, bottom, half_width
        h = bottom - top
        self.mid = top + widest * h
        self.upper = ((cx, top), (cx + 0.56 * half_width, top), (cx + half_width, top + 0.3 * h),
                      (cx + half_width, self.mid))
        self.lower = ((cx + half_width, self.mid), (cx + half_width, top + 0.86 * h),
                      (cx + 0.55 * half_width, bottom), (cx, bottom))

    def path(self):
        cx, t, b, w = self.cx, self.top, self.bottom, self.w
        (_, _), (a1x, a1y), (a2x, a2y), (mx, my) = self.upper
        (_, _), (b1x, b1y), (b2x, b2y), _ = self.lower
        m = lambda x: 2 * cx - x
        return (f"M{cx:.1f} {t:.1f} C{a1x:.1f} {a1y:.1f} {a2x:.1f} {a2y:.1f} {mx:.1f} {my:.1f} "
                f"C{b1x:.1f} {b1y:.1f} {b2x:.1f} {b2y:.1f} {cx:.1f} {b:.1f} "
                f"C{m(b2x):.1f} {b2y:.1f} {m(b1x):.1f} {b1y:.1f} {m(mx):.1f} {my:.1f} "
                f"C{m(a2x):.1f} {a2y:.1f} {m(a1x):.1f} {a1y:.1f} {cx:.1f} {t:.1f} Z")

    def half_width_at(self, y):
        """Distance from the centre line to the outline at height y."""
        pts = [bezier(*self.upper, i / 200) for i in range(201)]
        pts += [bezier(*self.lower, i / 200) for i in range(201)]
        best = min(pts, key=lambda p: abs(p[1] - y))
        return best[0] - self.cx


def sparkle(x, y, r):
    q = r * 0.28
    return (f'<path d="M{x} {y - r} L{x + q:.1f} {y - q:.1f} L{x + r} {y} L{x + q:.1f} {y + q:.1f} '
            f'L{x} {y + r} L{x - q:.1f} {y + q:.1f} L{x - r} {y} L{x - q:.1f} {y - q:.1f} Z" '
            f'fill="#FFFFFF" stroke="#E29C1F" stroke-width="1.5" stroke-linejoin="round"/>')


def band(egg, y0, y1, teeth):
    """A zigzag band across the egg between heights y0 and y1, kept inside the outline."""
    steps = 16
    left, right = [], []
    for i in range(steps + 1):
        y = y0 + (y1 - y0) * i / steps
        hw = egg.half_width_at(y) - 1.5
        left.append((egg.cx - hw, y))
        right.append((egg.cx + hw, y))
    amp = 4.0
    top_hw = egg.half_width_at(y0) - 1.5
    bot_hw = egg.half_width_at(y1) - 1.5
    top = [(egg.cx - top_hw + 2 * top_hw * i / (2 * teeth), y0 + (amp if i % 2 else 0))
           for i in range(2 * teeth + 1)]
    bottom = [(egg.cx + bot_hw - 2 * bot_hw * i / (2 * teeth), y1 - (amp if i % 2 else 0))
              for i in range(2 * teeth + 1)]
    pts = top + right[1:-1] + bottom + list(reversed(left))[1:-1]
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def egg_svg(kind, index):
    body, shade, accent = COLOURS[index]
    if kind == "chicken":
        egg = Egg(64, 22, 112, 33)
    elif kind == "duck":
        egg = Egg(64, 20, 112, 38, widest=0.58)
    else:
        egg = Egg(64, 8, 120, 40, widest=0.6)
    inner = Egg(egg.cx - 3, egg.top + 3, egg.bottom - 7, egg.w - 5, 0.58)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
           f'viewBox="0 0 {SIZE} {SIZE}">']
    out.append(f'  <ellipse cx="64" cy="{min(egg.bottom + 2, 123)}" rx="{egg.w * 0.9:.1f}" ry="5" '
               f'fill="{OUTLINE}" opacity="0.15"/>')
    out.append(f'  <path d="{egg.path()}" fill="{shade}"/>')
    out.append(f'  <path d="{inner.path()}" fill="{body}"/>')
    if kind == "duck":
        spots = [(-14, -18, 3.5), (10, -26, 3), (18, -4, 4), (-20, 8, 3), (2, 2, 2.5),
                 (-6, 22, 4), (16, 20, 3), (-2, -38, 2.5)]
        mid = egg.mid
        for dx, dy, r in spots:
            out.append(f'  <circle cx="{egg.cx + dx}" cy="{mid + dy:.1f}" r="{r}" fill="{accent}"/>')
    if kind == "goose":
        y0 = egg.top + 0.52 * (egg.bottom - egg.top)
        out.append(f'  <path d="{band(egg, y0, y0 + 24, 5)}" fill="{accent}"/>')
        out.append(f'  <path d="{band(egg, y0 + 10, y0 + 14, 5)}" fill="#FFFFFF" opacity="0.45"/>')
    out.append(f'  <path d="{egg.path()}" fill="none" stroke="{OUTLINE}" stroke-width="5"/>')
    hx = egg.cx - egg.w * 0.45
    hy = egg.top + (egg.bottom - egg.top) * 0.3
    out.append(f'  <ellipse cx="{hx:.1f}" cy="{hy:.1f}" rx="{egg.w * 0.16:.1f}" ry="{egg.w * 0.32:.1f}" '
               f'fill="#FFFFFF" opacity="0.75" transform="rotate(25 {hx:.1f} {hy:.1f})"/>')
    if index == len(COLOURS) - 1:
        out.append("  " + sparkle(egg.cx + egg.w * 0.5, egg.top + 16, 9))
        out.append("  " + sparkle(egg.cx - egg.w * 0.9, egg.bottom - 18, 6))
        out.append("  " + sparkle(egg.cx + egg.w * 1.1, egg.mid + 18, 5))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    folder = os.path.join(root, "assets", "UI", "Art", "Egg")
    os.makedirs(folder, exist_ok=True)
    for kind in ("chicken", "duck", "goose"):
        for i in range(len(COLOURS)):
            with open(os.path.join(folder, f"{kind}_{i}.svg"), "w", encoding="utf-8") as f:
                f.write(egg_svg(kind, i))


if __name__ == "__main__":
    main()

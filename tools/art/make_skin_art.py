#!/usr/bin/env python3
"""Draws the shop's picture of every ball skin as an SVG source,
tools/art/src/Skins/SkinN.svg, which tools/art/make_art.sh then renders to
assets/UI/Skins/SkinN.png. The skins come from tools/assets/ball_skins.py,
the table the ball's materials are made from, so a card shows the ball as
the game draws it: the same painted sphere (belt, cap, spots) seen from
the game camera's height, lit from the same side, with the skin's gloss and
outline. Byte for byte the same on every run:

    python3 tools/art/make_skin_art.py
"""
import math
import pathlib
import sys

sys.dont_write_bytecode = True  # the generated-asset check counts every file a generator leaves behind
HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "assets"))
from ball_skins import BALL_PAINT, SKINS  # noqa: E402

OUT = HERE / "src" / "Skins"
SIZE = 200
RADIUS = 88
CENTRE = SIZE / 2
# The game camera looks down on the ball from 30 degrees above; the light
# comes from above, in front and to the left (the renderer's direction).
TOWARDS_VIEWER = (0.0, math.sin(math.radians(30)), -math.cos(math.radians(30)))
SCREEN_UP = (0.0, math.cos(math.radians(30)), math.sin(math.radians(30)))
LIGHT = (-0.35, 0.8, -0.5)


def normalise(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


LIGHT = normalise(LIGHT)


def point(ring, seg, rings, segments):
    polar = math.pi * ring / rings
    a = math.radians(360.0 * seg / segments)
    return (math.sin(polar) * math.cos(a), math.cos(polar), -math.sin(polar) * math.sin(a))


def cell_accent(centre):
    """Which accent (0 none, 1..3) the ball's paint gives a cell, as the mesh builder does."""
    accent = 0
    height = centre[1] * 0.5
    for number, band in enumerate(BALL_PAINT["bands"]):
        if band["low"] <= height < band["high"]:
            accent = band["accent"].index(1) + 1
    for spot in BALL_PAINT["spots"]:
        if dot(centre, normalise(spot["direction"])) >= math.cos(math.radians(spot["radius"])):
            accent = 3
    return accent


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def alpha(hex_colour):
    h = hex_colour.lstrip("#")
    return int(h[6:8], 16) / 255.0 if len(h) == 8 else 1.0


def to_screen(p):
    return (CENTRE + RADIUS * p[0], CENTRE - RADIUS * dot(p, SCREEN_UP))


def accent_runs(accents):
    """Polygons of the painted cells the camera sees, one per run of
    neighbouring cells of one accent along a ring: (accent, points)."""
    rings, segments = BALL_PAINT["rings"], BALL_PAINT["segments"]
    runs = []
    for ring in range(rings):
        seg = 0
        while seg < segments:
            corners = [point(ring, seg, rings, segments), point(ring + 1, seg + 1, rings, segments)]
            centre = normalise(tuple(a + b for a, b in zip(*corners)))
            accent = cell_accent(centre)
            if accent == 0 or not accents[accent - 1] or dot(centre, TOWARDS_VIEWER) <= 0.0:
                seg += 1
                continue
            end = seg + 1
            while end < segments:
                nxt = normalise(tuple(a + b for a, b in zip(point(ring, end, rings, segments),
                                                            point(ring + 1, end + 1, rings, segments))))
                if cell_accent(nxt) != accent or dot(nxt, TOWARDS_VIEWER) <= 0.0:
                    break
                end += 1
            top = [point(ring, s, rings, segments) for s in range(seg, end + 1)]
            bottom = [point(ring + 1, s, rings, segments) for s in range(end, seg - 1, -1)]
            runs.append((accent, " ".join("%.1f,%.1f" % to_screen(p) for p in top + bottom)))
            seg = end
    return runs


def svg_of(skin):
    _, main, accents, gloss, outline = skin
    brightest = to_screen(LIGHT)
    highlight = to_screen(normalise(tuple(l + v for l, v in zip(LIGHT, TOWARDS_VIEWER))))
    paint = [f'<polygon points="{points}" fill="{accents[accent - 1]}" stroke="{accents[accent - 1]}" '
             'stroke-width="0.6"/>' for accent, points in accent_runs(accents)]
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
        "<defs>",
        '<filter id="soft" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="5"/></filter>',
        f'<clipPath id="ball"><circle cx="{CENTRE}" cy="{CENTRE}" r="{RADIUS}"/></clipPath>',
        # The light's wrap round the ball, as the lit shader shades it:
        # brightest towards the light, about half as bright on the far side.
        f'<radialGradient id="shade" gradientUnits="userSpaceOnUse" cx="{brightest[0]:.1f}" '
        f'cy="{brightest[1]:.1f}" r="{2 * RADIUS}">',
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.12"/>',
        '<stop offset="0.35" stop-color="#FFFFFF" stop-opacity="0"/>',
        '<stop offset="1" stop-color="#000000" stop-opacity="0.45"/>',
        "</radialGradient>",
        "</defs>",
        # The shadow under the ball, as on the piece it bounces on.
        f'<ellipse cx="{CENTRE}" cy="{CENTRE + RADIUS - 4}" rx="{RADIUS * 0.7:.1f}" ry="10" fill="#2B2D42" '
        'fill-opacity="0.24" filter="url(#soft)"/>',
        '<g clip-path="url(#ball)">',
        f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{RADIUS}" fill="{main}"/>',
        *paint,
        f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{RADIUS}" fill="url(#shade)"/>',
        f'<ellipse cx="{highlight[0]:.1f}" cy="{highlight[1]:.1f}" rx="17" ry="12" fill="{gloss[:7]}" '
        f'fill-opacity="{alpha(gloss):.2f}" filter="url(#soft)"/>',
        "</g>",
        # The outline as the shader draws it: solid over the outer 7.5% of
        # the radius, fading over the next 6%.
        f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{RADIUS * 0.9:.1f}" fill="none" stroke="{outline[:7]}" '
        f'stroke-opacity="0.5" stroke-width="{RADIUS * 0.06:.1f}"/>',
        f'<circle cx="{CENTRE}" cy="{CENTRE}" r="{RADIUS * 0.9625:.1f}" fill="none" stroke="{outline[:7]}" '
        f'stroke-opacity="{alpha(outline):.2f}" stroke-width="{RADIUS * 0.075:.1f}"/>',
        "</svg>",
        "",
    ])


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for number, skin in enumerate(SKINS):
        (OUT / f"Skin{number}.svg").write_text(svg_of(skin), encoding="utf-8")


if __name__ == "__main__":
    main()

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


# Points round each outline; at the card's 88-pixel radius a spot's edge
# then runs in steps well under a pixel.
OUTLINE_POINTS = 240


def scaled(v, k):
    return tuple(c * k for c in v)


def added(a, b):
    return tuple(x + y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def circle(centre, angle):
    """Points of the unit sphere `angle` radians from the direction `centre`."""
    c = normalise(centre)
    helper = (1.0, 0.0, 0.0) if abs(c[0]) < 0.9 else (0.0, 0.0, 1.0)
    u = normalise(cross(c, helper))
    w = cross(c, u)
    points = []
    for i in range(OUTLINE_POINTS):
        t = 2.0 * math.pi * i / OUTLINE_POINTS
        around = added(scaled(u, math.cos(t)), scaled(w, math.sin(t)))
        points.append(added(scaled(c, math.cos(angle)), scaled(around, math.sin(angle))))
    return points


def to_screen(p):
    return (CENTRE + RADIUS * p[0], CENTRE - RADIUS * dot(p, SCREEN_UP))


def loop(centre, angle):
    """The outline, as drawn on the card, of the part of the sphere within
    `angle` of `centre` that faces the viewer: the circle's hidden points
    are pushed out onto the ball's silhouette, so the loop runs along the
    silhouette where the region goes round behind it. None when nothing of
    the region faces the viewer; the whole silhouette when all of it does."""
    points = circle(centre, angle)
    if all(dot(p, TOWARDS_VIEWER) < 0.0 for p in points):
        if dot(normalise(centre), TOWARDS_VIEWER) < math.cos(angle):
            return None
        points = circle(TOWARDS_VIEWER, math.pi / 2)
    seen = []
    for p in points:
        behind = dot(p, TOWARDS_VIEWER)
        seen.append(normalise(added(p, scaled(TOWARDS_VIEWER, -behind))) if behind < 0.0 else p)
    return "M " + " L ".join("%.2f,%.2f" % to_screen(p) for p in seen) + " Z"


def layer_outlines():
    """Each layer of the ball's paint, lowest accent first as the renderer
    shows them (a higher accent over a lower one), as (accent number 1..3,
    SVG path):
    the band between two latitudes is the loop of the lower one less the
    loop of the upper one (drawn even-odd), a spot its own loop."""
    up = (0.0, 1.0, 0.0)
    layers = []
    for band in BALL_PAINT["bands"]:
        loops = []
        if band["low"] > -0.5:
            loops.append(loop(up, math.acos(max(-1.0, 2.0 * band["low"]))))
        else:
            loops.append(loop(TOWARDS_VIEWER, math.pi / 2))
        if band["high"] < 0.5:
            loops.append(loop(up, math.acos(min(1.0, 2.0 * band["high"]))))
        loops = [part for part in loops if part]
        if loops:
            layers.append((band["accent"].index(1) + 1, " ".join(loops)))
    for spot in BALL_PAINT["spots"]:
        outline = loop(spot["direction"], math.radians(spot["radius"]))
        if outline:
            layers.append((spot["accent"].index(1) + 1, outline))
    return sorted(layers, key=lambda layer: layer[0])


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def alpha(hex_colour):
    h = hex_colour.lstrip("#")
    return int(h[6:8], 16) / 255.0 if len(h) == 8 else 1.0


def svg_of(skin):
    _, main, accents, gloss, outline = skin
    brightest = to_screen(LIGHT)
    highlight = to_screen(normalise(tuple(l + v for l, v in zip(LIGHT, TOWARDS_VIEWER))))
    # A layer whose accent the skin leaves unset shows the main colour, over
    # whatever layer lies under it; under the first painted layer it would
    # paint the main colour on the main colour, and is left out.
    paint = []
    for accent, shape in layer_outlines():
        colour = accents[accent - 1] or main
        if paint or colour != main:
            paint.append(f'<path d="{shape}" fill="{colour}" fill-rule="evenodd"/>')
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

"""The ball's skins, in the shop's order: skin N is assets/Game/Materials/SkinN
(tools/assets/make_game_templates.py), its picture on the shop's card is
UI/Skins/SkinN (tools/art/make_skin_art.py draws it from this same table),
and the N-th entry of the game scene's skin list and of the shop's rows.
Prices are the shop's own (assets/UI/SkinShopPanel.json).

Every ball wears the painted sphere BALL_PAINT: its accent weights mark a
belt round the middle ("_Accent1"), a cap at the top ("_Accent2") and
spots between them on the side the camera sees ("_Accent3"). A skin that
leaves an accent unset shows its main colour there, so plain skins set none
and the dearer ones paint a belt, a cap or spots, and a stronger gloss.

Every skin's outline ("_Rim", drawn along the ball's silhouette) is a deep
shade of its own colour, dark enough to stand out at 3:1 luminance contrast
or more from every fruit a level can draw (the darkest, dragon fruit's
flesh, allows a luminance of at most 0.022; these keep to 0.014). The body
cannot do that on its own: each skin's colour is within 1.4:1 of some
fruit (lemon on lemon). tests/game/core/ball_contrast_test.cpp checks it.
"""
import math

GLOSS = "#FFFFFFD9"

# name, main colour, accents (belt, cap, spots: None leaves the main colour), gloss, outline
SKINS = [
    ("Cherry", "#FF4D6D", (None, None, None), GLOSS, "#391119"),
    ("Snow", "#F4F6FB", (None, None, None), GLOSS, "#1E1F22"),
    ("Lemon", "#FFD60A", (None, None, None), GLOSS, "#251F01"),
    ("Ocean", "#00B4D8", (None, None, None), GLOSS, "#00232A"),
    ("Racer", "#8338EC", ("#FFFFFF", None, None), GLOSS, "#271147"),
    ("MintChip", "#06D6A0", (None, None, "#2B2D42"), GLOSS, "#01241B"),
    ("Ladybug", "#F0474B", (None, "#2B2D42", "#2B2D42"), GLOSS, "#3B1112"),
    ("Candy", "#FF8FB1", ("#FFC93C", "#FFFFFF", "#FFFFFF"), GLOSS, "#2D191F"),
    ("Gold", "#FFC93C", ("#D98A0B", None, None), "#FFFFFFFF", "#261E09"),
]

# Heights on the unit-diameter ball, from -0.5 (bottom) to 0.5 (top).
BELT = (-0.05, 0.05)
CAP = (0.3, 0.5)
# Spots as (angle round the upright axis, height of the centre on the unit
# sphere, radius in degrees), all clear of the belt and the cap: angle 90
# faces the camera, which looks down on the ball from 30 degrees above.
SPOTS = [(90, 0.38, 9), (55, 0.38, 9), (125, 0.38, 9), (20, 0.38, 9), (160, 0.38, 9),
         (72, -0.38, 9), (108, -0.38, 9), (37, -0.38, 9), (143, -0.38, 9)]


def spot_direction(angle, height):
    a = math.radians(angle)
    across = math.sqrt(max(0.0, 1.0 - height * height))
    return [round(across * math.cos(a), 4), round(height, 4), round(-across * math.sin(a), 4)]


# The paint's outlines are drawn smooth across the mesh's cells, so the mesh
# needs only the rings and segments that keep the silhouette round: 48
# segments leave it within a tenth of a pixel of a circle on a ball 100
# pixels across, in 2,976 triangles.
BALL_PAINT = {
    "shape": "PaintedSphere", "rings": 32, "segments": 48,
    "bands": [{"low": BELT[0], "high": BELT[1], "accent": [1, 0, 0]},
              {"low": CAP[0], "high": CAP[1] + 0.01, "accent": [0, 1, 0]}],
    "spots": [{"direction": spot_direction(angle, height), "radius": radius, "accent": [0, 0, 1]}
              for angle, height, radius in SPOTS],
}


def skin_colours(skin):
    """The material's named colours of one skin."""
    _, _, accents, gloss, outline = skin
    colours = {}
    for name, colour in zip(("_Accent1", "_Accent2", "_Accent3"), accents):
        if colour:
            colours[name] = colour
    colours["_Gloss"] = gloss
    colours["_Rim"] = outline
    return colours
